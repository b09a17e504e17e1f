/*
 * Covers the way from a JSON asset to the settings the game reads, the defaults used when that
 * asset is of no use, and the start-up hook that hands values on to frame pacing and StoredKeys.
 * Both the resource cache and the settings instance keep what they have loaded. A test that
 * changes the asset after a read must therefore clear both before reading again.
 */
#include "game/economy/ZEKTGameplaySettings.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/io/ContentPaths.h"
#include "engine/platform/FramePacing.h"
#include "engine/scene/Resources.h"
#include "tests/game/menus/MenusFixture.h"

namespace game {
namespace {

using menustest::MenusTest;

// Loads the settings from a content folder of the test's own.
class ZEKTGameplaySettingsTest : public MenusTest {
protected:
    ZEKTGameplaySettingsTest() {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root = std::filesystem::temp_directory_path() /
               ("cropline-menus-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "assets");
        engine::ContentPaths::SetOverride(root);
        engine::Resources::ClearCache();
        ZEKTGameplaySettings::ResetInstance();
    }
    // Content root, pacing and hook are process-wide, so they are put back for the tests that
    // follow; the start-up test, for one, leaves a sync count of 2 and a frame rate of 30.
    ~ZEKTGameplaySettingsTest() override {
        engine::ContentPaths::SetOverride({});
        engine::Resources::ClearCache();
        std::filesystem::remove_all(root);
        engine::FramePacing::SetVSyncCount(1);
        engine::FramePacing::SetTargetFrameRate(-1);
        ZEKTGameplaySettings::InstallAppHook();
    }
    // Replaces the whole asset. The temporary stream closes at the end of the statement, so the
    // text is on disk on return, but the caches are left as they were.
    void Asset(const std::string& text) {
        std::ofstream(root / "assets" / "GameplaySettings.json") << text;
    }
    std::filesystem::path root;
};

TEST_F(ZEKTGameplaySettingsTest, MissingMalformedOrForeignAssetsGiveTheDefaults) {
    // The null row must come first: nothing deletes the asset between rows, so the folder lacks
    // one only until the first write. The others are JSON cut off midway, another type's asset,
    // and the right type with text where a number belongs, which also ends in the default of 10
    // levels.
    const char* const assets[] = {
        nullptr,
        "{ \"type\": \"ZEKTGameplaySettings\", \"fields\": { \"TotalLevels\": ",
        "{ \"type\": \"InventoryItemList\", \"fields\": {} }",
        "{ \"type\": \"ZEKTGameplaySettings\", \"fields\": { \"TotalLevels\": \"many\" } }",
    };
    for (const char* text : assets) {
        SCOPED_TRACE(text ? text : "no asset");
        if (text) {
            Asset(text);
        }
        engine::Resources::ClearCache();
        ZEKTGameplaySettings::ResetInstance();
        EXPECT_TRUE(ZEKTGameplaySettings::getProducts().empty());
        EXPECT_EQ(ZEKTGameplaySettings::getTotalNoOfLevels(), 10);
        EXPECT_EQ(ZEKTGameplaySettings::getTargetFrameRate(), 60);
        EXPECT_EQ(ZEKTGameplaySettings::getvSyncType(), vSyncCountType::DontvSync);
        EXPECT_FLOAT_EQ(ZEKTGameplaySettings::getHoursToCheckBeforeNextReward(), 24.0f);
        EXPECT_TRUE(ZEKTGameplaySettings::getDailyRewardsAllowed());
        EXPECT_FALSE(ZEKTGameplaySettings::getAlwaysShowDailyRewardOnStart());
        EXPECT_EQ(ZEKTGameplaySettings::getMAIN_MENU_NAME(), "MainMenu");
    }
}

TEST_F(ZEKTGameplaySettingsTest, TheStartUpAppliesPacingAndStoresTheLevelCount) {
    Asset(R"({ "type": "ZEKTGameplaySettings", "fields": {
        "vSync": "HalfOfRefreshRate", "TargetFrameRate": 30, "TotalLevels": 30,
        "Products": [ { "ProductId": 7, "ProductName": "Seeds" }, { "ProductName": "Hay" } ] } })");
    ZEKTGameplaySettings::InstallAppHook();  // other tests may have reset the hooks
    // Stops the test if the hook is empty, since the next line calls it.
    ASSERT_TRUE(AdServices::ApplyGameplaySettings);
    AdServices::ApplyGameplaySettings();
    // Half the refresh rate means waiting for two refreshes per frame, hence 2.
    EXPECT_EQ(engine::FramePacing::VSyncCount(), 2);
    EXPECT_EQ(engine::FramePacing::TargetFrameRate(), 30);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::TotalLevels), 30);
    // Ids follow the list positions whatever the asset says.
    EXPECT_EQ(ZEKTGameplaySettings::Instance().Products[0].ProductId, 0);
    // The first record asks for id 7 and the second gives none, yet they become 0 and 1.
    EXPECT_EQ(ZEKTGameplaySettings::Instance().Products[1].ProductId, 1);
}

// The game's own asset: the game has thirty levels.
TEST(GameplaySettingsContent, TheGamesAssetHasThirtyLevels) {
    engine::ContentPaths::SetOverride({});
    engine::Resources::ClearCache();
    ZEKTGameplaySettings::ResetInstance();
    EXPECT_EQ(ZEKTGameplaySettings::getTotalNoOfLevels(), 30);
    EXPECT_FALSE(ZEKTGameplaySettings::getProducts().empty());
    ZEKTGameplaySettings::ResetInstance();
    engine::PreferenceStore::Close();
}

}  // namespace
}  // namespace game
