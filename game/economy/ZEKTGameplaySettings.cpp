/*
 * Keeps the one gameplay settings record and applies parts of it to the app. The record is made on
 * first use, from a copy of the packaged asset or from defaults, and its product ids are rewritten
 * before a caller gets it. The start-up hook is installed during static initialisation, but that
 * only stores a function pointer; the settings load when the hook or another caller first asks for
 * them.
 */
#include "game/economy/ZEKTGameplaySettings.h"

#include "engine/platform/FramePacing.h"
#include "engine/scene/Resources.h"
#include "game/ads/AdServices.h"
#include "game/base/StoredKeys.h"

namespace game {

CROPLINE_REGISTER_ASSET(ZEKTGameplaySettings)

namespace {

// A function-local static is created at the first call, so it is ready even for code that runs
// during static initialisation.
std::unique_ptr<ZEKTGameplaySettings>& Shared() {
    static std::unique_ptr<ZEKTGameplaySettings> shared;
    return shared;
}

// The game's start-up reads the gameplay settings through the ads framework's hook.
[[maybe_unused]] const bool kHookInstalled = (ZEKTGameplaySettings::InstallAppHook(), true);

}  // namespace

void ZEKTGameplaySettings::Bind(engine::TypeBuilder<ZEKTGameplaySettings>& t) {
    using S = ZEKTGameplaySettings;
    t.Field("Products", &S::Products)
        .Field("vSync", &S::vSync)
        .Field("TargetFrameRate", &S::TargetFrameRate)
        .Field("TotalLevels", &S::TotalLevels)
        .Field("ButtonsTypeInLevelSelection", &S::ButtonsTypeInLevelSelection)
        .Field("ButtonsTypeInLevelSelectionIndex", &S::ButtonsTypeInLevelSelectionIndex)
        .Field("AlwaysShowDailyRewardOnStart", &S::AlwaysShowDailyRewardOnStart)
        .Field("HoursToCheckBeforeNextReward", &S::HoursToCheckBeforeNextReward)
        .Field("DailyRewards", &S::DailyRewards)
        .Field("MAIN_MENU_NAME", &S::MAIN_MENU_NAME);
}

ZEKTGameplaySettings& ZEKTGameplaySettings::Instance() {
    std::unique_ptr<ZEKTGameplaySettings>& shared = Shared();
    if (!shared) {
        // Resources logs a missing or malformed asset with its file and place.
        std::shared_ptr<const ZEKTGameplaySettings> loaded =
            engine::Resources::Load<ZEKTGameplaySettings>(kResourceName);
        // The loaded asset is const, so the shared record is a copy that can carry changing owned
        // counts.
        shared = loaded ? std::make_unique<ZEKTGameplaySettings>(*loaded)
                        : std::make_unique<ZEKTGameplaySettings>();
        // Owned counts are stored by id, and rewards name products by position: keep the
        // two the same whatever the asset says.
        shared->RefreshProductIds();
    }
    return *shared;
}

void ZEKTGameplaySettings::SetInstance(const ZEKTGameplaySettings& settings) {
    // The copy is made before the old record is destroyed, so `settings` may be the shared record
    // itself. References and pointers into the old record, such as a store's ProductsGPSettings,
    // end here.
    Shared() = std::make_unique<ZEKTGameplaySettings>(settings);
    Shared()->RefreshProductIds();
}

void ZEKTGameplaySettings::ResetInstance() {
    Shared().reset();
}

std::vector<ProductInfo>& ZEKTGameplaySettings::getProducts() {
    std::vector<ProductInfo>& products = Instance().Products;
    for (ProductInfo& product : products) {
        product.RefreshPurchasedCount();
    }
    return products;
}

void ZEKTGameplaySettings::SetSelectionScreenButtonsType(SelectionScreenButtonsType type) {
    ButtonsTypeInLevelSelection = type;
    // ExtraOption2 sets the index to 3; a CustomIndex after it changes only the type and leaves
    // the 3 in place.
    if (type != SelectionScreenButtonsType::CustomIndex) {
        ButtonsTypeInLevelSelectionIndex = static_cast<std::int32_t>(type);
    }
}

void ZEKTGameplaySettings::RefreshProductIds() {
    // Ids of 5, 5 and 9 in a list of three become 0, 1 and 2.
    for (std::size_t i = 0; i < Products.size(); ++i) {
        Products[i].ProductId = static_cast<std::int32_t>(i);
    }
}

void ZEKTGameplaySettings::ApplyToApp() {
    const ZEKTGameplaySettings& settings = Instance();
    // The enum's value is the count itself: HalfOfRefreshRate passes 2.
    engine::FramePacing::SetVSyncCount(static_cast<int>(settings.vSync));
    engine::FramePacing::SetTargetFrameRate(settings.TargetFrameRate);
    StoredKeys::Set(StoredKeys::TotalLevels, settings.TotalLevels);
}

void ZEKTGameplaySettings::InstallAppHook() {
    AdServices::ApplyGameplaySettings = &ZEKTGameplaySettings::ApplyToApp;
}

}  // namespace game
