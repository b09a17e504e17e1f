#pragma once

#include "engine/core/Component.h"

namespace game {

// A watch-video button that pays a fixed 1000 coins. A press checks the network (no network:
// the no-internet dialogue), shows a ready rewarded ad whose reward is the dispatcher's coin
// reward, or else asks for one to be loaded and shows the no-video dialogue. The coins are
// added only when the ad reports the reward earned. A refresh shows `UI` exactly while a
// video is ready, silently (see WatchVideoHandler::RefreshAvailability).
class WatchVideoGetCoins : public engine::Component {
    CROPLINE_COMPONENT(WatchVideoGetCoins, engine::Component)
public:
    // The button or panel offering the video. With RefreshAutomatically, keep this component
    // on an object that stays shown (a hidden object runs no refresh), not on `UI` itself.
    engine::ObjectHandle UI;
    float RefreshRate = 1.0f;
    // Refresh when enabled and then every RefreshRate seconds of real time; off, the
    // refresh runs only when called.
    bool RefreshAutomatically = false;
    bool isAdAvailable = false;
    bool isInternetAvailable = false;

    void WatchVideoAndGetCoins();
    void ReloadRewardedAd();

    static void Bind(engine::TypeBuilder<WatchVideoGetCoins>& t);

protected:
    void OnEnable() override;
};

}  // namespace game
