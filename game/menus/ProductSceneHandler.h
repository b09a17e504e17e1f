#pragma once

#include "engine/core/Component.h"
#include "game/base/StoredKeys.h"

namespace game {

// The back button of the "ProductPurchase" scene: through the loading scene to the scene
// stored under "ProductBackScene" by the button that opened it (the main menu when none was).
class ProductSceneHandler : public engine::Component {
    CROPLINE_COMPONENT(ProductSceneHandler, engine::Component)
public:
    void StoreBackPressed();

    // Switches through the loading scene to the scene stored under `key`; a key never
    // written leads to the main menu, where every way into the store scenes starts.
    static void GoBackTo(const StringKey& key);

    static void Bind(engine::TypeBuilder<ProductSceneHandler>& t);
};

}  // namespace game
