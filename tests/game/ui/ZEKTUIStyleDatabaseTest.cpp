// The style database: finding the style assets, selecting one, and what the style in force
// becomes with and without them.
#include "game/ui/ZEKTUIStyleDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include "UIFrameworkTestKit.h"

#include "engine/core/Log.h"
#include "engine/io/ContentPaths.h"
#include "engine/scene/Resources.h"

namespace {

using namespace game;

// The content holds two style assets and one asset of another type, but no database asset; a test
// that needs one puts it in itself. Members are destroyed in reverse order of declaration, so
// styles is torn down while the temporary content still exists.
class ZEKTUIStyleDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Lines captured during earlier tests in the same process could otherwise satisfy or break
        // the Find checks.
        engine::Log::ClearCapture();
        content.Put(
            "assets/Blue.json",
            R"({"type": "ZEKTUIStyle", "fields": {"ButtonStyles": [{"stylename": "Big"}]}})");
        content.Put(
            "assets/Amber.json",
            R"({"type": "ZEKTUIStyle", "fields": {"TextStyles": [{"stylename": "Title"}]}})");
        content.Put("assets/Settings.json", R"({"type": "AudioMixer", "fields": {}})");
    }
    uifw::TempContent content;
    uifw::FreshStyles styles;
};

TEST_F(ZEKTUIStyleDatabaseTest, WithoutItsAssetTheDatabaseIsNewAndEmpty) {
    ZEKTUIStyleDatabase& db = ZEKTUIStyleDatabase::Instance();
    EXPECT_TRUE(engine::Log::Find("ZEKT UI Styling Database", false));
    EXPECT_EQ(db.GetSelectedStyleIndex(), 0);
    EXPECT_TRUE(db.GetAllStyles().empty());
    EXPECT_EQ(&ZEKTUIStyleDatabase::Instance(), &db);  // loaded once
}

TEST_F(ZEKTUIStyleDatabaseTest, RefreshFindsEveryStyleAssetInNameOrder) {
    ZEKTUIStyleDatabase& db = ZEKTUIStyleDatabase::Instance();
    db.RefreshDatabase();
    ASSERT_EQ(db.GetAllStyles().size(), 2u);  // the mixer asset is not a style
    // Blue was put in before Amber, so Amber at index 0 and Blue at index 1 show that the order
    // comes from the names.
    EXPECT_EQ(db.GetAllFileNamesOnlyInDirectory(), (std::vector<std::string>{"Amber", "Blue"}));
    EXPECT_EQ(db.GetSelectedStyle()->name, "Amber");
    db.SetSelectedStyleIndexWithStyleName("Blue");
    EXPECT_EQ(db.GetSelectedStyleIndex(), 1);
    db.SetSelectedStyleIndexWithStyleName("Green");  // no match: unchanged
    EXPECT_EQ(db.GetSelectedStyleIndex(), 1);
    db.ApplySelectedZEKTUIStyle();
    // Of the two styles only Blue has a button record, so at(0) would throw if Amber were in
    // force.
    EXPECT_EQ(ZEKTUIStyle::GetButtonStyles().at(0).stylename, "Big");
    db.SetSelectedStyleIndex(7);  // no range check on write
    EXPECT_EQ(db.GetSelectedStyle(), nullptr);
}

TEST_F(ZEKTUIStyleDatabaseTest, TheStyleInForceIsThePackagedDatabasesChoice) {
    // The database asset has to be in place before the first Instance call below. Index 1 of the
    // sorted list Amber, Blue picks Blue.
    content.Put("assets/ZEKT UI Styling Database.json",
                R"({"type": "ZEKTUIStyleDatabase", "fields": {"selectedStyleIndex": 1}})");
    EXPECT_EQ(ZEKTUIStyle::Instance()->name, "Blue");
    EXPECT_FALSE(engine::Log::Find("Creating Arrays 2", false));
    // An index outside the styles ends with a new empty style.
    uifw::FreshStyles::Reset();
    content.Put("assets/ZEKT UI Styling Database.json",
                R"({"type": "ZEKTUIStyleDatabase", "fields": {"selectedStyleIndex": 5}})");
    // Together with the reset above, this keeps the second half from being answered by the style
    // already in force or by the database loaded with index 1.
    engine::Resources::ClearCache();
    EXPECT_TRUE(ZEKTUIStyle::Instance()->ButtonStyles.empty());
    // Amber has no button styles either, so the empty list alone would not prove that a new style
    // was made; this log line does.
    EXPECT_TRUE(engine::Log::Find("Creating Arrays 2", false));
}

}  // namespace

namespace {

// The game's own style: packaged under the names the framework looks for, and every font
// and sound it names is there.
TEST(PackagedStyleTest, TheGamesStyleIsInForceAndItsResourcesExist) {
    uifw::FreshStyles styles;
    engine::Resources::ClearCache();
    const auto& style = game::ZEKTUIStyle::Instance();
    EXPECT_EQ(style->name, "ZEKT UI Styling");
    EXPECT_EQ(game::ZEKTUIStyleDatabase::Instance().GetAllFileNamesOnlyInDirectory(),
              (std::vector<std::string>{"ZEKT UI Styling"}));
    // Empty lists would let the loops below pass without checking anything.
    ASSERT_FALSE(style->TextStyles.empty());
    ASSERT_FALSE(style->ButtonStyles.empty());
    ASSERT_FALSE(style->ImageStyles.empty());
    for (const auto& t : style->TextStyles) {
        EXPECT_TRUE(
            std::filesystem::exists(engine::ContentPaths::Root() / "fonts" / (t.font + ".ttf")))
            << t.stylename;
    }
    for (const auto& b : style->ButtonStyles) {
        const auto& sound = b.Sound.eventSoundSource;
        // A sound that is off is not required to name a clip or a mixer group.
        if (sound.enabled) {
            EXPECT_NE(sound.Clip.Get(), nullptr) << b.stylename;
            EXPECT_EQ(sound.Mixer, "Effects");
        }
    }
}

}  // namespace
