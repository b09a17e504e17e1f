/*
 * Registers a test component and exposes its game id and ad button handlers to the engine by name;
 * no ad logic lives here.
 */
#include "game/ZEKTAds/OtherNetworkAdButtons.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(OtherNetworkAdTest)

void OtherNetworkAdTest::Bind(engine::TypeBuilder<OtherNetworkAdTest>& t) {
    using A = OtherNetworkAdTest;
    t.Field("GameID", &A::GameID)
        .Method("InitializeAds", &A::InitializeAds)
        .Method("ShowInterstitialAd", &A::ShowInterstitialAd)
        .Method("ShowRewardedAd", &A::ShowRewardedAd)
        .Method("ShowBannerAd", &A::ShowBannerAd);
}

}  // namespace game
