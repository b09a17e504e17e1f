/*
 * Checks when a product is given for free, bought or refused, and how its state is shown in a
 * store cell. A test builds a ProductInfo by value, puts balances into StoredKeys where money
 * matters, calls a refresh or a purchase, and then compares the object's own count with the stored
 * one. Refusals are told apart by the log text they leave. Rating events arrive through a static
 * hook on AdServices, which the fixture points at its own list.
 */
#include "game/economy/ProductInfo.h"

#include <vector>

#include "tests/game/menus/MenusFixture.h"

namespace game {
namespace {

using menustest::MenusTest;

// Each currency's flag stands directly before its price, so Product(3, false, true, 250, false, 0)
// is a non-consumable sold for 250 coins and not for diamonds. The name is fixed, so a test that
// reads it back must set its own. The amount is what one purchase adds to the count.
ProductInfo Product(int id, bool consumable, bool coins, int coinPrice, bool diamonds,
                    int diamondPrice, int amount = 1) {
    ProductInfo p;
    p.ProductId = id;
    p.ProductName = "Seeds";
    p.Consumeable = consumable;
    p.PurchaseWithCoins = coins;
    p.PriceInCoins = coinPrice;
    p.PurchaseWithDiamonds = diamonds;
    p.PriceInDiamonds = diamondPrice;
    p.AmmountToAddWhenPurchased = amount;
    return p;
}

class ProductInfoTest : public MenusTest {
protected:
    ProductInfoTest() {
        // Installed in the constructor, so the recorder is in place before a test body runs, and
        // it writes to a list that is new and empty for each test.
        AdServices::ReportRatingEvent = [this](const std::string& e) { ratingEvents.push_back(e); };
    }
    std::vector<std::string> ratingEvents;
};

TEST_F(ProductInfoTest, FreeNonConsumablesAreOwnedWithoutAPurchase) {
    struct Case {
        const char* what;
        ProductInfo product;
        int owned;
    };
    // A price of 0 gives the product away only if its currency is accepted. The third row has
    // diamond price 0 with the diamond flag off, so the coin price of 10 still stands and nothing
    // is owned. Each row has its own id, which keeps one row's stored count out of the next row's
    // result.
    const Case cases[] = {
        {"coins at price 0", Product(0, false, true, 0, false, 5), 1},
        {"coins 10 or diamonds 0", Product(1, false, true, 10, true, 0), 1},
        {"diamond price 0 but not for diamonds", Product(2, false, true, 10, false, 0), 0},
        {"neither currency", Product(3, false, false, 0, false, 0), 0},
        {"a free consumable is not given", Product(4, true, true, 0, false, 0), 0},
    };
    // Taken by copy because the table is const and the refresh writes the product's count.
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        c.product.RefreshPurchasedCount();
        EXPECT_EQ(c.product.PurchasedCount, c.owned);
        EXPECT_EQ(StoredKeys::Get(StoredKeys::Product(c.product.ProductId)), c.owned);
    }
}

TEST_F(ProductInfoTest, ABalanceEqualToThePriceBuysAndLeavesZero) {
    // The balance is exactly the price, so the comparison must let equality through: 250 - 250
    // leaves 0. The diamond half below repeats this with 7.
    StoredKeys::Set(StoredKeys::TotalCoins, 250);
    ProductInfo tractorPaint = Product(3, false, true, 250, false, 0);
    EXPECT_TRUE(tractorPaint.TryPurchaseWithCoins());
    EXPECT_EQ(StoredKeys::Get(StoredKeys::TotalCoins), 0);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::Product(3)), 1);
    EXPECT_TRUE(Logged("Trying To Purchase 3 Price  250 Total Coins 250"));
    EXPECT_TRUE(Logged("Updating Product Product31"));

    StoredKeys::Set(StoredKeys::TotalDiamonds, 7);
    ProductInfo gem = Product(4, true, false, 0, true, 7);
    EXPECT_TRUE(gem.TryPurchaseWithDiamonds());
    EXPECT_EQ(StoredKeys::Get(StoredKeys::TotalDiamonds), 0);
}

TEST_F(ProductInfoTest, AConsumableBoughtTwiceWithAmountFiveShowsTen) {
    StoredKeys::Set(StoredKeys::TotalCoins, 100);
    // The price is charged per purchase, not per unit: two purchases cost 2 x 40, so 100 coins
    // become 20, while the count goes 0, 5, 10.
    ProductInfo fertiliser = Product(2, true, true, 40, false, 0, 5);
    fertiliser.RefreshPurchasedCount();
    ASSERT_TRUE(fertiliser.TryPurchaseWithCoins());
    ASSERT_TRUE(fertiliser.TryPurchaseWithCoins());
    EXPECT_EQ(fertiliser.PurchasedCount, 10);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::Product(2)), 10);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::TotalCoins), 20);
}

TEST_F(ProductInfoTest, RefusalsChangeNothingAndNameTheirReason) {
    StoredKeys::Set(StoredKeys::TotalCoins, 50);
    StoredKeys::Set(StoredKeys::TotalDiamonds, 50);
    struct Case {
        const char* what;
        ProductInfo product;
        bool withCoins;
        const char* reason;
    };
    // The count is set on the object alone and this test stores nothing for id 5, so the refusal
    // has to come from the object's own count.
    ProductInfo owned = Product(5, false, true, 10, true, 10);
    owned.PurchasedCount = 1;
    // Rows are arranged so that a single rule can refuse them. Prices of 10 are covered by the
    // balance of 50, 51 is one too many, and the owned product accepts both currencies. Out 1
    // stands for a currency not accepted, Out 2 for too small a balance and Out 3 for a
    // non-consumable already owned.
    const Case cases[] = {
        {"coins not accepted", Product(6, true, false, 10, true, 10), true, "Out 1"},
        {"diamonds not accepted", Product(6, true, true, 10, false, 10), false, "Out 1"},
        {"too few coins", Product(6, true, true, 51, false, 0), true, "Out 2"},
        {"too few diamonds", Product(6, true, false, 0, true, 51), false, "Out 2"},
        {"non-consumable owned", owned, true, "Out 3"},
        {"non-consumable owned, diamonds", owned, false, "Out 3"},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a reason logged for an earlier row would satisfy the check of a later one
        // that expects the same text.
        engine::Log::ClearCapture();
        const bool bought =
            c.withCoins ? c.product.TryPurchaseWithCoins() : c.product.TryPurchaseWithDiamonds();
        EXPECT_FALSE(bought);
        EXPECT_TRUE(Logged(c.reason));
        EXPECT_EQ(StoredKeys::Get(StoredKeys::TotalCoins), 50);
        EXPECT_EQ(StoredKeys::Get(StoredKeys::TotalDiamonds), 50);
    }
    // The capture was last cleared at the start of the final row, so this message comes from the
    // diamond purchase of the owned product.
    EXPECT_TRUE(Logged("Non-Consumable Already Purchased, Cannot Purchase More"));
    EXPECT_TRUE(ratingEvents.empty());
}

TEST_F(ProductInfoTest, OnlyCoinPurchasesReportTheRatingEvent) {
    StoredKeys::Set(StoredKeys::TotalCoins, 100);
    StoredKeys::Set(StoredKeys::TotalDiamonds, 100);
    ProductInfo both = Product(1, true, true, 10, true, 10);
    // Diamonds go first: once the coin purchase has reported its event, an empty list could no
    // longer show that diamonds stay silent.
    both.TryPurchaseWithDiamonds();
    EXPECT_TRUE(ratingEvents.empty());
    both.TryPurchaseWithCoins();
    EXPECT_EQ(ratingEvents, std::vector<std::string>{"AnyCoinPurchase"});
}

TEST_F(ProductInfoTest, TheCellShowsStateAndHidesWhatCannotBeUsed) {
    // One cell serves two products in turn, so the second display also has to switch off what the
    // first one left on.
    engine::SceneObject* cell = Make("Cell");
    auto* ui = cell->AddComponent<ProductUI>();
    ui->Name = MakeText("Name", cell);
    ui->Ammount = MakeText("Amount", cell);
    ui->ConsumablePurchasedCount = MakeText("Count", cell);
    ui->DebugStat = MakeText("Stat", cell);
    ui->PriceInCoins = MakeText("CoinPrice", cell);
    ui->PriceInDiamonds = MakeText("DiamondPrice", cell);
    ui->CoinPurchaseButton = Make("BuyCoins", cell)->AddComponent<engine::Button>();
    ui->DiamondPurchaseButton = Make("BuyDiamonds", cell)->AddComponent<engine::Button>();
    ui->NonConsumableLockedImage = Make("Locked", cell)->Handle();
    ui->NonConsumablePurchasedImage = Make("Purchased", cell)->Handle();

    // Sold for coins only, so the diamond button and price must disappear. The 5 is what a
    // purchase adds and the 15 is what is held; they go to different labels.
    ProductInfo hay = Product(0, true, true, 30, false, 0, 5);
    hay.ProductName = "Hay Bales";
    hay.PurchasedCount = 15;
    hay.Product = ui;
    hay.RefreshUI();
    EXPECT_EQ(ui->Name->text, "Hay Bales");
    EXPECT_EQ(ui->Ammount->text, "5");
    EXPECT_EQ(ui->ConsumablePurchasedCount->text, "15");
    EXPECT_EQ(ui->PriceInCoins->text, "30");
    EXPECT_EQ(ui->DebugStat->text, " Consumeable  Purchase with  Coins ");
    EXPECT_TRUE(cell->FindChild("BuyCoins")->ActiveSelf());
    EXPECT_FALSE(cell->FindChild("BuyDiamonds")->ActiveSelf());
    EXPECT_FALSE(cell->FindChild("DiamondPrice")->ActiveSelf());
    EXPECT_FALSE(cell->FindChild("Locked")->ActiveSelf());

    // Coin price 0 makes this non-consumable owned inside Init, although it also has a diamond
    // price of 5. An owned product drops the purchase part of the status text and hides the coin
    // button that the previous product had left active.
    ProductInfo dog = Product(1, false, true, 0, true, 5);
    dog.Product = ui;
    dog.Init();  // free: owned at once
    EXPECT_EQ(ui->DebugStat->text, " Non-Consumeable ");
    EXPECT_FALSE(cell->FindChild("Count")->ActiveSelf());
    EXPECT_TRUE(cell->FindChild("Purchased")->ActiveSelf());
    EXPECT_FALSE(cell->FindChild("BuyCoins")->ActiveSelf());
    EXPECT_FALSE(cell->FindChild("CoinPrice")->ActiveSelf());
}

}  // namespace
}  // namespace game
