/*
 * Turns a list of levels into indented XML and back. Save passes the text from ToXml to
 * AtomicFile, while Load and LoadFromText both end in Parse, giving it a name for the source to
 * use in its log lines. Absent elements are accepted and leave the defaults of Level in place, but
 * one unreadable coordinate rejects the whole list.
 */
#include "game/savefile/LevelContainer.h"

#include "engine/core/Log.h"
#include "game/base/AtomicFile.h"
#include "game/base/InvariantFloat.h"
#include "game/savefile/XmlRecordText.h"

namespace game {
namespace {

// The value goes in as finished text because pugixml would format a float through the C library,
// whose decimal separator follows the process locale.
void AppendFloat(pugi::xml_node parent, const char* name, float value) {
    parent.append_child(name).text() = InvariantFloat::ToXml(value).c_str();
}

// A missing element counts as success and leaves `out` untouched. This also covers a missing
// StartPosition, since looking up a child of an empty pugixml node gives another empty node.
bool ReadFloat(const pugi::xml_node& parent, const char* name, float& out) {
    pugi::xml_node node = parent.child(name);
    return !node || InvariantFloat::FromXml(node.child_value(), out);
}

}  // namespace

std::string LevelContainer::ToXml() const {
    pugi::xml_document doc;
    pugi::xml_node root = xmlrecord::StartDocument(doc, "LevelContainer");
    pugi::xml_node levels = root.append_child("Levels");
    for (const Level& level : Levels) {
        pugi::xml_node entry = levels.append_child("Level");
        pugi::xml_node start = entry.append_child("StartPosition");
        AppendFloat(start, "x", level.StartPosition.x);
        AppendFloat(start, "y", level.StartPosition.y);
        AppendFloat(start, "z", level.StartPosition.z);
        entry.append_child("DifficultyFactor").text() = level.DifficultyFactor;
    }
    return xmlrecord::Text(doc, pugi::format_indent, "  ");
}

bool LevelContainer::Save(const std::filesystem::path& path) const {
    std::string error;
    if (!AtomicFile::Write(path, ToXml(), error)) {
        engine::Log::Error("Level list not saved: " + error);
        return false;
    }
    return true;
}

std::optional<LevelContainer> LevelContainer::Load(const std::filesystem::path& path) {
    std::string text, error;
    if (!AtomicFile::Read(path, text, error)) {
        engine::Log::Error("Level list not loaded: " + error);
        return std::nullopt;
    }
    return Parse(text, path.string());
}

std::optional<LevelContainer> LevelContainer::LoadFromText(std::string_view text) {
    return Parse(text, "level list text");
}

std::optional<LevelContainer> LevelContainer::Parse(std::string_view text,
                                                    const std::string& where) {
    pugi::xml_document doc;
    // The size is passed along, so the text needs no terminating zero. Empty text fails here as
    // well, because the default parse options require a document element.
    const pugi::xml_parse_result parsed =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    if (!parsed) {
        engine::Log::Error("Level list not loaded: " + where + ": at byte " +
                           std::to_string(parsed.offset) + ": " + parsed.description());
        return std::nullopt;
    }
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "LevelContainer") {
        engine::Log::Error("Level list not loaded: " + where + ": the root element is <" +
                           root.name() + ">, not <LevelContainer>");
        return std::nullopt;
    }
    LevelContainer container;
    // Without a Levels element this loop has nothing to visit and the result is an empty
    // container, not a failure. Children with other names are skipped.
    for (pugi::xml_node entry : root.child("Levels").children("Level")) {
        Level level;
        pugi::xml_node start = entry.child("StartPosition");
        if (!ReadFloat(start, "x", level.StartPosition.x) ||
            !ReadFloat(start, "y", level.StartPosition.y) ||
            !ReadFloat(start, "z", level.StartPosition.z)) {
            // The number is the count of levels read so far, so it starts at zero: a bad third
            // entry is reported as level 2.
            engine::Log::Error("Level list not loaded: " + where + ": level " +
                               std::to_string(container.Levels.size()) +
                               ": a start position is not a number");
            return std::nullopt;
        }
        // A missing or non-numeric factor becomes 0 without an error, unlike a bad coordinate.
        level.DifficultyFactor = entry.child("DifficultyFactor").text().as_int();
        container.Levels.push_back(level);
    }
    return container;
}

}  // namespace game
