/*
 * Covers writing a list of levels to XML and reading it back, from a file or straight from text.
 * Both loading functions return an optional, which lets the tests tell a refused input from a
 * valid list without levels. The reasons for a refusal are looked up in the captured log.
 */
#include "game/savefile/LevelContainer.h"

#include "engine/core/Log.h"
#include "tests/game/menus/FileFixture.h"

namespace game {
namespace {

LevelContainer TwoLevels() {
    LevelContainer c;
    // The two levels differ in every value, so a mixed-up order or field would show. Changing a
    // number here also means changing LevelList.xml, which is compared byte for byte.
    c.Levels = {{{-12.5f, 0.0f, 40.25f}, 1}, {{3.0f, 0.1f, -7.0f}, 4}};
    return c;
}

TEST(LevelContainer, SavesTheListFormatAndLoadsItBack) {
    menustest::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "Levels.xml";
    // Text already in place makes Save replace a file instead of only creating one; any remains
    // would break the comparison below.
    folder.Write("Levels.xml", "an older list");
    ASSERT_TRUE(TwoLevels().Save(file));
    EXPECT_EQ(folder.Read("Levels.xml"), menustest::Fixture("LevelList.xml"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Levels.xml.tmp"));

    const std::optional<LevelContainer> back = LevelContainer::Load(file);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->Levels.size(), 2u);
    EXPECT_EQ(back->Levels[1].StartPosition.y, 0.1f);
    EXPECT_EQ(back->Levels[1].DifficultyFactor, 4);
    EXPECT_EQ(back->Levels[0].StartPosition.x, -12.5f);
}

TEST(LevelContainer, ANonContainerOrBrokenTextGivesNothing) {
    engine::Log::ClearCapture();
    EXPECT_FALSE(LevelContainer::LoadFromText("<UserData/>"));
    EXPECT_NE(engine::Log::Find("not <LevelContainer>", true), nullptr);
    EXPECT_FALSE(LevelContainer::LoadFromText("<LevelContainer><Levels>"));
    // Well-formed XML with a coordinate that is not a number: the whole list is refused, not
    // loaded with a zero in that place.
    EXPECT_FALSE(LevelContainer::LoadFromText(
        "<LevelContainer><Levels><Level><StartPosition><x>far</x></StartPosition></Level>"
        "</Levels></LevelContainer>"));
    // A root element without levels is a valid, empty list and not a failure.
    const std::optional<LevelContainer> empty = LevelContainer::LoadFromText("<LevelContainer/>");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Levels.empty());
    EXPECT_FALSE(LevelContainer::Load("/nonexistent/cropline/Levels.xml"));
    EXPECT_NE(engine::Log::Find("no such file", true), nullptr);
    // An empty file or a folder in the list's place says so, naming it.
    menustest::TempFolder folder;
    folder.Write("Levels.xml", "");
    EXPECT_FALSE(LevelContainer::Load(folder.Path() / "Levels.xml"));
    EXPECT_NE(
        engine::Log::Find("Level list not loaded: " + (folder.Path() / "Levels.xml").string() +
                              ": is empty (0 bytes), not a saved file",
                          false),
        nullptr);
    std::filesystem::create_directory(folder.Path() / "Folder.xml");
    EXPECT_FALSE(LevelContainer::Load(folder.Path() / "Folder.xml"));
    EXPECT_NE(engine::Log::Find(": is a directory, not a saved file", true), nullptr);
}

}  // namespace
}  // namespace game
