#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TypeBuilder.h"
#include "game/savefile/DemoData.h"

namespace game {

// The record of the save file "SaveData.xml". Its text is UTF-8 with a byte-order mark,
// the XML declaration (version 1.0, encoding utf-8), then without line breaks the root
// `UserData` with the XML Schema instance (xsi) and XML Schema (xsd) namespace
// declarations, holding `_iUser` with `x`, `y`, `z` (floats in invariant form that read
// back exactly) and `name`.
struct UserData {
    CROPLINE_RECORD(UserData)
    DemoData _iUser;

    std::string ToXml() const;
    // Nothing, with the place in `error`, when the text is not such a record.
    static std::optional<UserData> FromXml(std::string_view text, std::string& error);

    static void Bind(engine::TypeBuilder<UserData>& t) { t.Field("_iUser", &UserData::_iUser); }
};

}  // namespace game
