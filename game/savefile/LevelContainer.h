#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeBuilder.h"
#include "game/savefile/Level.h"

namespace game {

// The level list file: root `LevelContainer` holding `Levels`, one `Level` per entry, each
// with `StartPosition` (`x`, `y`, `z`) and `DifficultyFactor`. Nothing in the game reads
// it; it is kept for level tools.
struct LevelContainer {
    CROPLINE_RECORD(LevelContainer)
    std::vector<Level> Levels;

    std::string ToXml() const;
    // Creates or replaces the file at `path` atomically; false (logged with the file) when
    // it cannot be written.
    bool Save(const std::filesystem::path& path) const;
    // The container in an existing file, or in a text; nothing (logged with the file or
    // the place) when it cannot be read, is not XML, or its root is not a LevelContainer.
    static std::optional<LevelContainer> Load(const std::filesystem::path& path);
    static std::optional<LevelContainer> LoadFromText(std::string_view text);

    static void Bind(engine::TypeBuilder<LevelContainer>& t) {
        t.Field("Levels", &LevelContainer::Levels);
    }

private:
    static std::optional<LevelContainer> Parse(std::string_view text, const std::string& where);
};

}  // namespace game
