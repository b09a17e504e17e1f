/*
 * Applies the stored Display choice through AdInitializer's static banner calls. Changing the
 * field alone has no effect on the banner until RefreshBannerDisplay runs, which is bound by name
 * for scenes to call.
 */
#include "game/ads/BannerDisplayManager.h"

#include "game/ads/AdInitializer.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(BannerDisplayManager)

void BannerDisplayManager::Bind(engine::TypeBuilder<BannerDisplayManager>& t) {
    t.Field("Display", &BannerDisplayManager::Display)
        .Method("RefreshBannerDisplay", &BannerDisplayManager::RefreshBannerDisplay);
}

void BannerDisplayManager::RefreshBannerDisplay() {
    switch (Display) {
        case BannerDisplay::Show:
            AdInitializer::ShowBannerView();
            break;
        case BannerDisplay::Hiden:
            AdInitializer::HideBannerView();
            break;
    }
}

}  // namespace game
