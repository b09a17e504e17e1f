/*
 * Polls the scene loader's progress and latches isAdDisplayed when the threshold is reached;
 * IsDone combines that latch with the two settings and isAdClosed.
 */
#include "game/ads/LoadingScreenAdvertisementManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(LoadingScreenAdvertisementManager)

void LoadingScreenAdvertisementManager::Bind(
    engine::TypeBuilder<LoadingScreenAdvertisementManager>& t) {
    using M = LoadingScreenAdvertisementManager;
    t.Field("DisplayAdvertisementDuringLoading", &M::DisplayAdvertisementDuringLoading)
        .Field("AdvertisementDisplayOnProgress", &M::AdvertisementDisplayOnProgress)
        .Field("WaitForAdCloseTo", &M::WaitForAdCloseTo)
        .Method("IsDone", &M::IsDone)
        .Method("AdvertisementDidClosed", &M::AdvertisementDidClosed);
}

void LoadingScreenAdvertisementManager::Start() {
    Loader = engine::World::Current().FindObjectOfType<ASyncSceneLoader>();
}

void LoadingScreenAdvertisementManager::Update() {
    ASyncSceneLoader* loader = Loader.Get();
    if (loader == nullptr || isAdDisplayed) {
        return;
    }
    // With the default threshold of 0.5, a progress of 0.49 leaves the flag down and 0.5 sets it.
    // DisplayAdvertisementDuringLoading plays no part here; only IsDone looks at it.
    if (loader->GetLoadingProgress() >= AdvertisementDisplayOnProgress) {
        engine::Log::Debug("Display Ad HERE");
        isAdDisplayed = true;
    }
}

bool LoadingScreenAdvertisementManager::IsDone() {
    if (!DisplayAdvertisementDuringLoading) {
        return true;
    }
    // A closed ad is not enough by itself: until Update has set the latch, the answer stays false.
    if (!isAdDisplayed) {
        return false;
    }
    return !WaitForAdCloseTo || isAdClosed;
}

}  // namespace game
