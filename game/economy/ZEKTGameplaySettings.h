#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "game/economy/ProductInfo.h"
#include "game/economy/SelectionScreenButtonsType.h"
#include "game/economy/vSyncCountType.h"

namespace game {

// The gameplay settings: the store's products and a few app-wide settings (frame pacing,
// level count, the framework selection screen's button layout, daily rewards, the main
// menu's scene name).
//
// One shared record per run: the first use loads the packaged data asset
// "GameplaySettings" (or, when it is missing, malformed or of another type, keeps a fresh
// record with the defaults below). The asset is never written; the products' owned counts
// mirrored in memory are shared by every scene.
struct ZEKTGameplaySettings {
    CROPLINE_ASSET(ZEKTGameplaySettings)

    std::vector<ProductInfo> Products;
    vSyncCountType vSync = vSyncCountType::DontvSync;
    std::int32_t TargetFrameRate = 60;
    std::int32_t TotalLevels = 10;
    SelectionScreenButtonsType ButtonsTypeInLevelSelection =
        SelectionScreenButtonsType::SimpleButtons;
    std::int32_t ButtonsTypeInLevelSelectionIndex = 0;
    bool AlwaysShowDailyRewardOnStart = false;
    float HoursToCheckBeforeNextReward = 24.0f;
    bool DailyRewards = true;
    std::string MAIN_MENU_NAME = "MainMenu";

    static constexpr const char* kResourceName = "GameplaySettings";

    static ZEKTGameplaySettings& Instance();
    // Makes `settings` the shared record (tests, tools); ResetInstance forgets it, so the
    // next use loads the packaged asset again.
    static void SetInstance(const ZEKTGameplaySettings& settings);
    static void ResetInstance();

    // Refreshes every product's owned count from the store, then returns the list.
    static std::vector<ProductInfo>& getProducts();
    static std::int32_t getTargetFrameRate() { return Instance().TargetFrameRate; }
    static std::int32_t getTotalNoOfLevels() { return Instance().TotalLevels; }
    static vSyncCountType getvSyncType() { return Instance().vSync; }
    static std::int32_t getButtonsTypeInLevelSelectionIndex() {
        return Instance().ButtonsTypeInLevelSelectionIndex;
    }
    static bool getAlwaysShowDailyRewardOnStart() {
        return Instance().AlwaysShowDailyRewardOnStart;
    }
    static float getHoursToCheckBeforeNextReward() {
        return Instance().HoursToCheckBeforeNextReward;
    }
    static bool getDailyRewardsAllowed() { return Instance().DailyRewards; }
    static const std::string& getMAIN_MENU_NAME() { return Instance().MAIN_MENU_NAME; }

    // Sets the layout and its index (the layout's value; CustomIndex keeps the index).
    void SetSelectionScreenButtonsType(SelectionScreenButtonsType type);
    void SetMAIN_MENU_NAME(std::string id) { MAIN_MENU_NAME = std::move(id); }
    // Sets each product's id to its position in the list.
    void RefreshProductIds();

    // The app start-up step: the display's vertical sync count and the target frame rate
    // from these settings, and their level count stored under "TotalLevels". Installed as
    // the ads framework's gameplay settings hook when the game is built; call again after
    // the hooks were reset.
    static void ApplyToApp();
    static void InstallAppHook();

    static void Bind(engine::TypeBuilder<ZEKTGameplaySettings>& t);
};

}  // namespace game
