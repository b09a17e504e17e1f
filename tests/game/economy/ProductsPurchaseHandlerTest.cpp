/*
 * Takes a store from its list of entries to the cells in its row, and from there through purchases
 * to counts and balances. A test activates the store object first and looks at cells afterwards.
 * Owned counts live in the shared ZEKTGameplaySettings instance, not in a store, so a purchase in
 * one store binds the next.
 */
#include "game/economy/ProductsPurchaseHandler.h"

#include "tests/game/menus/StoreFixture.h"

namespace game {
namespace {

using menustest::StoreTest;

TEST_F(StoreTest, BuildsOneCellPerEntryInOrderAndWiresItsButtons) {
    StoredKeys::Set(StoredKeys::TotalCoins, 100);
    engine::SceneObject* o = StoreObject({{0, "Fertiliser"}, {2, "Dog"}, {9, "Nothing"}});
    o->SetActive(true);
    auto* store = o->GetComponent<ProductsPurchaseHandler>();

    // The unknown id 9 gets no cell but keeps a null slot, hence two cells and three instances;
    // the slots stay in step with the entries.
    ASSERT_EQ(row->ChildCount(), 2u);
    ASSERT_EQ(store->productInstances.size(), 3u);
    EXPECT_EQ(store->productInstances[2].Get(), nullptr);
    EXPECT_TRUE(Logged("no product 9 in the gameplay settings", true));
    EXPECT_EQ(CellUI(0)->Name->text, "Fertiliser");
    EXPECT_EQ(CellUI(0)->Icon->sprite, "Fertiliser");
    EXPECT_EQ(CellUI(1)->Name->text, "Farm Dog");
    // The argument is a position in the entry list, not a product id: 1 finds the entry with id 2,
    // and 2 finds the empty slot of id 9.
    EXPECT_EQ(store->GetProductInfoWithProductID(1)->ProductName, "Farm Dog");
    EXPECT_EQ(store->GetProductInfoWithProductID(2), nullptr);

    // The free dog is owned from its first display.
    EXPECT_EQ(StoredKeys::Get(StoredKeys::Product(2)), 1);

    // Two presses take 100 coins to 20 and the count to 10, which is 40 coins and 5 units a press.
    CellUI(0)->CoinPurchaseButton->Press();
    CellUI(0)->CoinPurchaseButton->Press();
    EXPECT_EQ(CellUI(0)->ConsumablePurchasedCount->text, "10");
    EXPECT_EQ(StoredKeys::Get(StoredKeys::TotalCoins), 20);
}

TEST_F(StoreTest, OwnedCountsAreSharedByEveryStoreOfTheRun) {
    StoredKeys::Set(StoredKeys::TotalDiamonds, 20);
    engine::SceneObject* first = StoreObject({{1, ""}});
    first->SetActive(true);
    first->GetComponent<ProductsPurchaseHandler>()->PurchaseProductWithDiamondsWithProductId(1);
    EXPECT_EQ(ZEKTGameplaySettings::Instance().Products[1].PurchasedCount, 1);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::TotalDiamonds), 0);
    // Bought once: a second store offers no second purchase.
    StoredKeys::Set(StoredKeys::TotalDiamonds, 20);
    engine::SceneObject* second = StoreObject({{1, ""}});
    second->SetActive(true);
    // The balance is back at the full price of 20, so the refusal can only come from ownership.
    second->GetComponent<ProductsPurchaseHandler>()->PurchaseProductWithDiamondsWithProductId(1);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::TotalDiamonds), 20);
    EXPECT_TRUE(Logged("Out 3"));
}

}  // namespace
}  // namespace game
