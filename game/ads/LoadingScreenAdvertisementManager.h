#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "game/sceneflow/ASyncSceneLoader.h"

namespace game {

// A marker of the loading scene for an ad during loading: once the scene's load has
// reached `AdvertisementDisplayOnProgress`, it notes (once) that an ad would be shown here;
// no ad is requested. IsDone() and AdvertisementDidClosed() are the hand-shake a loading
// screen could wait on; nothing calls them yet. Without a loader in its scene it does
// nothing.
class LoadingScreenAdvertisementManager : public engine::Component {
    CROPLINE_COMPONENT(LoadingScreenAdvertisementManager, engine::Component)
public:
    bool DisplayAdvertisementDuringLoading = false;
    float AdvertisementDisplayOnProgress = 0.5f;
    bool WaitForAdCloseTo = false;

    engine::ComponentRef<ASyncSceneLoader> Loader;  // found on start
    bool isAdDisplayed = false;
    bool isAdClosed = false;

    // True without an ad during loading; otherwise once the ad is marked displayed and,
    // with WaitForAdCloseTo, closed.
    bool IsDone();
    void AdvertisementDidClosed() { isAdClosed = true; }

    static void Bind(engine::TypeBuilder<LoadingScreenAdvertisementManager>& t);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
