#pragma once

#include <string>

#include "engine/core/TypeBuilder.h"

// Data assets are plain records loaded by resource name from content (app settings,
// gameplay settings, styles). Declare one with CROPLINE_ASSET(Type) in the struct and
// CROPLINE_REGISTER_ASSET(Type) in its .cpp; fields are bound with a static Bind like
// components. References to them are engine::AssetRef<Type>.

#define CROPLINE_ASSET(TypeName) \
public:                          \
    static const ::engine::TypeInfo& StaticType();

#define CROPLINE_REGISTER_ASSET(TypeName)                                                       \
    const ::engine::TypeInfo& TypeName::StaticType() {                                          \
        static const ::engine::TypeInfo& info =                                                 \
            ::engine::BuildRecordType<TypeName>(#TypeName, ::engine::TypeKind::Asset, nullptr); \
        return info;                                                                            \
    }                                                                                           \
    namespace {                                                                                 \
    [[maybe_unused]] const bool kCroplineRegistered##TypeName =                                 \
        (::engine::TypeRegistry::Add(TypeName::StaticType()), true);                            \
    }

namespace engine {

// A text file under content/text, by resource name (its file name without extension).
struct TextAsset {
    CROPLINE_ASSET(TextAsset)
    std::string text;
    static void Bind(TypeBuilder<TextAsset>& t) { t.Field("text", &TextAsset::text); }
};

}  // namespace engine
