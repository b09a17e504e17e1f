/*
 * Gives store tests a small shop to work on: the constructor installs settings with three products
 * and builds a cell template, StoreObject makes a store that points at the template and at the
 * row, and CellUI reads a finished cell back from that row. The store starts inactive, so a test
 * has to activate it before it looks for cells.
 */
#pragma once

#include "game/economy/ProductsPurchaseHandler.h"
#include "tests/game/menus/MenusFixture.h"

namespace menustest {

// A store of three products (a consumable for coins, a non-consumable for diamonds, a
// free non-consumable) and a hidden cell template with every part.
class StoreTest : public MenusTest {
protected:
    StoreTest() {
        game::ZEKTGameplaySettings settings;
        // The paint costs 20 diamonds, while the dog is sold for coins at a price of 0, which is
        // what makes it free. One purchase of fertiliser adds 5.
        settings.Products = {Product("Fertiliser", true, true, 40, false, 0, 5),
                             Product("Golden Paint", false, false, 0, true, 20, 1),
                             Product("Farm Dog", false, true, 0, false, 0, 1)};
        // Replaces the default settings that the base constructor installed; the base destructor
        // resets them.
        game::ZEKTGameplaySettings::SetInstance(settings);

        cell = Hidden("CellTemplate");
        auto* ui = cell->AddComponent<game::ProductUI>();
        ui->Name = MakeText("Name", cell);
        ui->ConsumablePurchasedCount = MakeText("Count", cell);
        ui->Icon = Make("Icon", cell)->AddComponent<engine::Image>();
        ui->CoinPurchaseButton = Make("BuyCoins", cell)->AddComponent<engine::Button>();
        ui->DiamondPurchaseButton = Make("BuyDiamonds", cell)->AddComponent<engine::Button>();
        ui->SelectButton = Make("Select", cell)->AddComponent<engine::Button>();
        ui->Selected = Make("Selected", cell)->Handle();
        row = Make("Row");
    }

    static game::ProductInfo Product(const char* name, bool consumable, bool coins, int coinPrice,
                                     bool diamonds, int diamondPrice, int amount) {
        game::ProductInfo p;
        p.ProductName = name;
        p.Consumeable = consumable;
        p.PurchaseWithCoins = coins;
        p.PriceInCoins = coinPrice;
        p.PurchaseWithDiamonds = diamonds;
        p.PriceInDiamonds = diamondPrice;
        p.AmmountToAddWhenPurchased = amount;
        return p;
    }

    // The store object, not yet active, with the given cells.
    engine::SceneObject* StoreObject(std::vector<game::ProductDisplay> cells) {
        // Made hidden so that the fields below are filled before the store becomes active.
        engine::SceneObject* o = Hidden("Store");
        auto* store = o->AddComponent<game::ProductsPurchaseHandler>();
        store->Products = std::move(cells);
        store->ProducUIParent = row->Handle();
        store->ProductUICell = cell->Handle();
        return o;
    }

    game::ProductUI* CellUI(std::size_t i) const {
        // Cells are found by their position under the row, which is empty until a store has filled
        // it.
        return row->Child(i)->GetComponent<game::ProductUI>();
    }

    engine::SceneObject* cell = nullptr;
    engine::SceneObject* row = nullptr;
};

}  // namespace menustest
