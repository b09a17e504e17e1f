#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/economy/ProductDisplay.h"
#include "game/economy/ProductInfo.h"

namespace game {

// The product store: on create it makes one copy of `ProductUICell` under `ProducUIParent`
// per entry of `Products`, in order, binds it to its settings record (which then shows its
// name, amount, prices and state in it) and wires its buy buttons.
class ProductsPurchaseHandler : public engine::Component {
    CROPLINE_COMPONENT(ProductsPurchaseHandler, engine::Component)
public:
    std::vector<ProductDisplay> Products;
    engine::ObjectHandle ProducUIParent;
    engine::ObjectHandle ProductUICell;  // the cell template
    // The settings' product list, taken on create.
    std::vector<ProductInfo>* ProductsGPSettings = nullptr;
    // The cells made, one per entry of `Products` in its order (empty for an entry whose
    // product does not exist).
    std::vector<engine::ObjectHandle> productInstances;

    // The settings record that cell `pID` shows; null for a cell that does not exist.
    ProductInfo* GetProductInfoWithProductID(int pID);
    // Tries the purchase on every settings record with that product id.
    void PurchaseProductWithCoinsWithProductId(int ind);
    void PurchaseProductWithDiamondsWithProductId(int ind);

    static void Bind(engine::TypeBuilder<ProductsPurchaseHandler>& t);

protected:
    void Awake() override;
};

}  // namespace game
