#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "game/economy/ProductsPurchaseHandler.h"

namespace game {

// Lets the player pick one product of the store beside it as the active one (ownership is
// not required). The choice is stored under `GroupSaveKey`; with no stored choice the
// group starts with `DefaultSelectID` and stores it.
class ProductGroup : public engine::Component {
    CROPLINE_COMPONENT(ProductGroup, engine::Component)
public:
    std::string GroupSaveKey;
    std::int32_t DefaultSelectID = 0;
    // The store on the same object (taken from it when not set).
    engine::ComponentRef<ProductsPurchaseHandler> productsPurchaseHandler;

    // Stores `ind` and shows the selection marker on exactly the cells of that product.
    void SelectProductWithProductId(int ind);

    static void Bind(engine::TypeBuilder<ProductGroup>& t);

protected:
    void Start() override;
};

}  // namespace game
