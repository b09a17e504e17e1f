#pragma once

#include "engine/core/Component.h"
#include "game/ads/BannerDisplay.h"

namespace game {

// A scene's banner switch. Its hooks do nothing: the scene calls RefreshBannerDisplay from
// its own events (a button, a panel's show). A scene without one gets one set to Show from
// its AdInitializer.
class BannerDisplayManager : public engine::Component {
    CROPLINE_COMPONENT(BannerDisplayManager, engine::Component)
public:
    BannerDisplay Display = BannerDisplay::Show;

    // Show: asks the banner chain for a banner; Hiden: hides the banner.
    void RefreshBannerDisplay();

    static void Bind(engine::TypeBuilder<BannerDisplayManager>& t);
};

}  // namespace game
