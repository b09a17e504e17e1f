/*
 * Builds the store's cells and turns button presses into purchases. Awake takes the shared product
 * list, makes a cell for each valid entry and links it to its record, so later changes to the
 * record repaint that cell. A press comes back as a product id, finds the record and lets it do
 * the paying. Two numberings meet here: positions in Products, which also number the cells, and
 * product ids, which are positions in the settings' list.
 */
#include "game/economy/ProductsPurchaseHandler.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/base/StoredKeys.h"
#include "game/economy/ProductUI.h"
#include "game/economy/ZEKTGameplaySettings.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(ProductsPurchaseHandler)

void ProductsPurchaseHandler::Bind(engine::TypeBuilder<ProductsPurchaseHandler>& t) {
    t.Field("Products", &ProductsPurchaseHandler::Products)
        .Field("ProducUIParent", &ProductsPurchaseHandler::ProducUIParent)
        .Field("ProductUICell", &ProductsPurchaseHandler::ProductUICell)
        .Method("PurchaseProductWithCoinsWithProductId",
                &ProductsPurchaseHandler::PurchaseProductWithCoinsWithProductId)
        .Method("PurchaseProductWithDiamondsWithProductId",
                &ProductsPurchaseHandler::PurchaseProductWithDiamondsWithProductId);
}

void ProductsPurchaseHandler::Awake() {
    // Points into the shared settings record, not to a copy, so a purchase here is seen by all
    // readers of that list. The pointer holds only while that record is neither replaced nor
    // reset.
    ProductsGPSettings = &ZEKTGameplaySettings::getProducts();
    engine::SceneObject* cellTemplate = ProductUICell.Get();
    if (!cellTemplate) {
        engine::Log::Warning("Product store " + Owner().Path() + ": no cell template set");
        return;
    }
    engine::ComponentRef<ProductsPurchaseHandler> self(this);
    for (const ProductDisplay& display : Products) {
        if (display.ProductId < 0 ||
            display.ProductId >= static_cast<int>(ProductsGPSettings->size())) {
            engine::Log::Warning("Product store " + Owner().Path() + ": no product " +
                                 std::to_string(display.ProductId) + " in the gameplay settings");
            // The empty handle keeps the places aligned: if entry 1 of 3 is invalid, entry 2 still
            // has its cell at index 2.
            productInstances.emplace_back();
            continue;
        }
        engine::SceneObject* cell =
            engine::World::Current().Instantiate(*cellTemplate, ProducUIParent.Get());
        cell->SetActive(true);
        ProductInfo& record = (*ProductsGPSettings)[static_cast<std::size_t>(display.ProductId)];
        ProductUI* ui = cell->GetComponent<ProductUI>();
        // Set before RefreshUI, which fills whatever cell the record links to at that moment. A
        // record links to one cell at a time.
        record.Product = ui;
        record.RefreshPurchasedCount();
        record.RefreshUI();
        if (ui) {
            const int id = record.ProductId;
            if (engine::Button* coins = ui->CoinPurchaseButton.Get()) {
                // The id is copied and the store is held by ComponentRef, so a press after the
                // store is gone does nothing.
                coins->onClick.AddListener([self, id] {
                    if (ProductsPurchaseHandler* h = self.Get()) {
                        h->PurchaseProductWithCoinsWithProductId(id);
                    }
                });
            }
            if (engine::Button* diamonds = ui->DiamondPurchaseButton.Get()) {
                diamonds->onClick.AddListener([self, id] {
                    if (ProductsPurchaseHandler* h = self.Get()) {
                        h->PurchaseProductWithDiamondsWithProductId(id);
                    }
                });
            }
            if (engine::Image* icon = ui->Icon.Get()) {
                icon->sprite = display.Icon;
            }
        }
        productInstances.push_back(cell->Handle());
    }
}

// `pID` is a position in Products, not a product id. If Products lists ids 7 and 3, a `pID` of 1
// gives id 3 and so record 3. Both steps are range-checked, and the result is null until Awake has
// taken the list.
ProductInfo* ProductsPurchaseHandler::GetProductInfoWithProductID(int pID) {
    if (!ProductsGPSettings || pID < 0 || pID >= static_cast<int>(Products.size())) {
        return nullptr;
    }
    const int id = Products[static_cast<std::size_t>(pID)].ProductId;
    if (id < 0 || id >= static_cast<int>(ProductsGPSettings->size())) {
        return nullptr;
    }
    return &(*ProductsGPSettings)[static_cast<std::size_t>(id)];
}

void ProductsPurchaseHandler::PurchaseProductWithCoinsWithProductId(int ind) {
    if (!ProductsGPSettings) {
        return;
    }
    for (ProductInfo& record : *ProductsGPSettings) {
        if (record.ProductId == ind) {
            // The message needs both a refusal and a shortage in an accepted currency; other
            // refusals show nothing on the cell. The link is tested because a record may have no
            // cell in the scene.
            const bool shortOfCoins = record.PurchaseWithCoins &&
                                      StoredKeys::Get(StoredKeys::TotalCoins) < record.PriceInCoins;
            if (!record.TryPurchaseWithCoins() && shortOfCoins && record.Product.Get()) {
                record.Product->ShowShortfall("Not enough coins");
            }
        }
    }
}

void ProductsPurchaseHandler::PurchaseProductWithDiamondsWithProductId(int ind) {
    if (!ProductsGPSettings) {
        return;
    }
    for (ProductInfo& record : *ProductsGPSettings) {
        if (record.ProductId == ind) {
            const bool shortOfDiamonds =
                record.PurchaseWithDiamonds &&
                StoredKeys::Get(StoredKeys::TotalDiamonds) < record.PriceInDiamonds;
            if (!record.TryPurchaseWithDiamonds() && shortOfDiamonds && record.Product.Get()) {
                record.Product->ShowShortfall("Not enough diamonds");
            }
        }
    }
}

}  // namespace game
