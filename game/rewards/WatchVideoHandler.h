#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace game {

// A watch-video button whose reward is whatever OnVideoAdCompleted is wired to in the scene.
// A press checks the network (no network: the no-internet dialogue), shows a ready rewarded
// ad with VideoAdDidCompleted as its reward, or else asks for one to be loaded and shows the
// no-video dialogue. The reward is raised only when the ad reports it earned. A refresh
// shows `UI` exactly while a video is ready, silently.
class WatchVideoHandler : public engine::Component {
    CROPLINE_COMPONENT(WatchVideoHandler, engine::Component)
public:
    // The button or panel offering the video. With RefreshAutomatically, keep this component
    // on an object that stays shown (a hidden object runs no refresh), not on `UI` itself.
    engine::ObjectHandle UI;
    float RefreshRate = 1.0f;
    // Refresh when enabled and then every RefreshRate seconds of real time (so also behind
    // a slowed-down screen); off, the refresh runs only when called.
    bool RefreshAutomatically = false;
    bool isAdAvailable = false;
    bool isInternetAvailable = false;
    engine::Event<> OnVideoAdCompleted;

    void WatchVideo();
    void ReloadRewardedAd();
    // The reward: the video was watched to the end.
    void VideoAdDidCompleted();

    // The refresh shared by the watch-video buttons: tests the network without a dialogue
    // and the rewarded ad's readiness (asking for a load when none is ready), then shows
    // `ui` exactly when one is ready. Returns whether one is.
    static bool RefreshAvailability(engine::SceneObject* ui, bool& isInternetAvailable);
    // The repeating step of an automatic refresh: runs `refresh`, then waits `seconds` of
    // real time (or ends, for a rate that is not positive).
    static engine::Routine RefreshEvery(float seconds, std::function<void()> refresh);

    static void Bind(engine::TypeBuilder<WatchVideoHandler>& t);

protected:
    void OnEnable() override;
};

}  // namespace game
