/*
 * Registers the component under the name "OtherNetworkAdTest", which differs from its class name,
 * and binds the game id and four operations with empty bodies.
 */
#include "game/ads/OtherNetworkAdButtons.h"

namespace game {

CROPLINE_REGISTER_COMPONENT_AS(OtherNetworkAdButtons, "OtherNetworkAdTest")

void OtherNetworkAdButtons::Bind(engine::TypeBuilder<OtherNetworkAdButtons>& t) {
    using A = OtherNetworkAdButtons;
    t.Field("GameID", &A::GameID)
        .Method("InitializeAds", &A::InitializeAds)
        .Method("ShowInterstitialAd", &A::ShowInterstitialAd)
        .Method("ShowRewardedAd", &A::ShowRewardedAd)
        .Method("ShowBannerAd", &A::ShowBannerAd);
}

}  // namespace game
