#pragma once

#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/platform/ads/AdPresenter.h"

namespace engine {

class Text;
class Image;

// The window side of the mediation SDK: a top-most canvas in the persistent scene with the
// full-screen ad (title, countdown, close button; a tap on the ad is a click), the banner
// strip and the mediation debugger panel. It pauses nothing: the game's own code decides
// what an ad on screen means for play.
class AdOverlay : public AdPresenter {
public:
    AdOverlay();
    ~AdOverlay() override;
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    void FullScreenAdOpened(const FullScreenAdView& ad) override;
    void FullScreenAdChanged(const FullScreenAdView& ad) override;
    void FullScreenAdClosed() override;
    void BannerChanged(const BannerView& banner) override;
    void DebuggerChanged(const std::vector<AdUnitStatus>& units) override;
    void DebuggerClosed() override;

    // The top object of the overlay (made on first use); for tests and scripted runs.
    SceneObject* Root();
    static constexpr const char* RootName = "AdOverlay";

private:
    void Build();
    void ShowAd(const FullScreenAdView& ad);

    ObjectHandle root_;
    ObjectHandle adPanel_, closeButton_, banner_, debugger_;
    ObjectHandle title_, countdown_, bannerText_, debuggerText_;
    std::string bannerUnit_;
};

}  // namespace engine
