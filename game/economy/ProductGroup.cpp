/*
 * Lets the player choose one product of a store and marks its cells. Start gives each select
 * button a listener, then restores the stored choice through the same method the buttons call, so
 * a restored choice and a pressed one take one path. The store's Awake has to have made the cells
 * before Start runs, because the listeners are added only there.
 */
#include "game/economy/ProductGroup.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/base/StoredKeys.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(ProductGroup)

void ProductGroup::Bind(engine::TypeBuilder<ProductGroup>& t) {
    t.Field("GroupSaveKey", &ProductGroup::GroupSaveKey)
        .Field("DefaultSelectID", &ProductGroup::DefaultSelectID)
        .Field("productsPurchaseHandler", &ProductGroup::productsPurchaseHandler)
        .Method("SelectProductWithProductId", &ProductGroup::SelectProductWithProductId);
}

void ProductGroup::Start() {
    if (!productsPurchaseHandler.Get()) {
        productsPurchaseHandler = Owner().GetComponent<ProductsPurchaseHandler>();
    }
    ProductsPurchaseHandler* store = productsPurchaseHandler.Get();
    if (!store) {
        engine::Log::Warning("Product group " + Owner().Path() + ": no product store beside it");
        return;
    }
    engine::ComponentRef<ProductGroup> self(this);
    // Cell i shows entry i of Products, so both lists are walked together and the shorter one ends
    // the loop.
    for (std::size_t i = 0; i < store->productInstances.size() && i < store->Products.size(); ++i) {
        engine::SceneObject* cell = store->productInstances[i].Get();
        ProductUI* ui = cell ? cell->GetComponent<ProductUI>() : nullptr;
        engine::Button* select = ui ? ui->SelectButton.Get() : nullptr;
        if (!select) {
            continue;
        }
        const int id = store->Products[i].ProductId;
        // The listener holds a ComponentRef and a copied id, so a press after the group is gone
        // does nothing.
        select->onClick.AddListener([self, id] {
            if (ProductGroup* group = self.Get()) {
                group->SelectProductWithProductId(id);
            }
        });
    }
    const ComposedIntKey key = StoredKeys::ProductGroup(GroupSaveKey, DefaultSelectID);
    SelectProductWithProductId(StoredKeys::Get(key));
}

void ProductGroup::SelectProductWithProductId(int ind) {
    engine::Log::Debug(" Select Product With ID " + std::to_string(ind));
    // Written before the store is looked up, so a choice is kept even when there are no cells to
    // mark.
    StoredKeys::Set(StoredKeys::ProductGroup(GroupSaveKey, DefaultSelectID), ind);
    ProductsPurchaseHandler* store = productsPurchaseHandler.Get();
    if (!store) {
        return;
    }
    for (std::size_t i = 0; i < store->productInstances.size() && i < store->Products.size(); ++i) {
        engine::SceneObject* cell = store->productInstances[i].Get();
        ProductUI* ui = cell ? cell->GetComponent<ProductUI>() : nullptr;
        // The lookup below takes the cell's position, not the product id: with Products listing
        // ids 4 and 2, choosing 2 marks cell 1 and looks up 1, which gives product 2.
        if (engine::SceneObject* marker = ui ? ui->Selected.Get() : nullptr) {
            const bool chosen = store->Products[i].ProductId == ind;
            marker->SetActive(chosen);
            // The rules let a player choose what is not owned yet: the mark says so.
            const ProductInfo* product = store->GetProductInfoWithProductID(static_cast<int>(i));
            auto* label = marker->GetComponentInChildren<engine::Text>(true);
            if (chosen && label != nullptr && product != nullptr) {
                label->text = product->PurchasedCount > 0 ? "\u2605 In use"
                                                          : "\u2605 In use \u00b7 not owned";
            }
        }
    }
}

}  // namespace game
