#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// The test buttons of a network that has no adapter in this game: it holds the network's
// game id for the scene and its operations have nothing to reach.
class OtherNetworkAdButtons : public engine::Component {
    CROPLINE_COMPONENT(OtherNetworkAdButtons, engine::Component)
public:
    std::string GameID;

    void InitializeAds() {}
    void ShowInterstitialAd() {}
    void ShowRewardedAd() {}
    void ShowBannerAd() {}

    static void Bind(engine::TypeBuilder<OtherNetworkAdButtons>& t);
};

}  // namespace game
