#pragma once

#include "engine/core/TypeBuilder.h"

// Inside a plain record that derives from another reflected record: declares its type
// description, which starts from the base's fields. The record's own Bind adds its fields.
#define ZEKT_DERIVED_RECORD(TypeName, BaseName)                                      \
public:                                                                              \
    using Super = BaseName;                                                          \
    static const ::engine::TypeInfo& StaticType() {                                  \
        static const ::engine::TypeInfo& info = ::engine::BuildRecordType<TypeName>( \
            #TypeName, ::engine::TypeKind::Record, &BaseName::StaticType());         \
        return info;                                                                 \
    }
