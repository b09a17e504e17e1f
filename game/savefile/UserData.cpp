/*
 * Writes one player record as compact XML and reads it back strictly. FromXml goes down from the
 * root to `_iUser` and its coordinates, and stops at the first problem with `error` describing it.
 * The record is built in a local, so the caller gets a complete one or nothing.
 */
#include "game/savefile/UserData.h"

#include "game/base/InvariantFloat.h"
#include "game/savefile/XmlRecordText.h"

namespace game {
namespace {

// Unlike the level list, a missing coordinate is an error here. The message carries the path: an x
// of "abc" gives `UserData/_iUser/x: "abc" is not a number`.
bool ReadFloat(const pugi::xml_node& parent, const char* name, float& out, std::string& error) {
    pugi::xml_node node = parent.child(name);
    if (!node) {
        error = std::string("UserData/_iUser: no <") + name + ">";
        return false;
    }
    if (!InvariantFloat::FromXml(node.child_value(), out)) {
        error = std::string("UserData/_iUser/") + name + ": \"" + node.child_value() +
                "\" is not a number";
        return false;
    }
    return true;
}

}  // namespace

std::string UserData::ToXml() const {
    pugi::xml_document doc;
    pugi::xml_node root = xmlrecord::StartDocument(doc, "UserData");
    pugi::xml_node user = root.append_child("_iUser");
    user.append_child("x").text() = InvariantFloat::ToXml(_iUser.x).c_str();
    user.append_child("y").text() = InvariantFloat::ToXml(_iUser.y).c_str();
    user.append_child("z").text() = InvariantFloat::ToXml(_iUser.z).c_str();
    user.append_child("name").text() = _iUser.name.c_str();
    // Raw format leaves out line breaks and indentation. The byte-order mark is recognised on
    // reading by the automatic encoding detection in FromXml.
    return xmlrecord::Text(doc, pugi::format_raw | pugi::format_write_bom, "");
}

std::optional<UserData> UserData::FromXml(std::string_view text, std::string& error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    if (!parsed) {
        error =
            std::string("at byte ") + std::to_string(parsed.offset) + ": " + parsed.description();
        return std::nullopt;
    }
    pugi::xml_node root = doc.child("UserData");
    if (!root) {
        error = "the root element is not <UserData>";
        return std::nullopt;
    }
    pugi::xml_node user = root.child("_iUser");
    if (!user) {
        error = "UserData: no <_iUser>";
        return std::nullopt;
    }
    UserData data;
    // The chain stops at the first failure, so `error` names the earliest bad coordinate in x, y,
    // z order.
    if (!ReadFloat(user, "x", data._iUser.x, error) ||
        !ReadFloat(user, "y", data._iUser.y, error) ||
        !ReadFloat(user, "z", data._iUser.z, error)) {
        return std::nullopt;
    }
    // A missing name is no error: pugixml returns an empty string for an absent node, and the
    // record is still accepted.
    data._iUser.name = user.child("name").child_value();
    return data;
}

}  // namespace game
