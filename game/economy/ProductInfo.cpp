/*
 * Carries a product's ownership from storage to its store cell and handles paying for it.
 * PurchasedCount is the copy of the stored count that the checks and the cell read, so it has to
 * be refreshed before either is used. A purchase passes its checks, changes the count and the
 * balance, and then commits the progress once.
 */
#include "game/economy/ProductInfo.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/io/PreferenceStore.h"
#include "game/ads/AdServices.h"
#include "game/base/StoredKeys.h"

namespace game {
namespace {

using engine::SetShown;

// Acts on the object that carries the component, not on the component alone; an empty reference is
// skipped, since the parts of a cell are optional.
template <typename C>
void ShowOwner(const engine::ComponentRef<C>& ref, bool shown) {
    if (C* c = ref.Get()) {
        c->Owner().SetActive(shown);
    }
}

void SetText(const engine::ComponentRef<engine::Text>& ref, const std::string& text) {
    if (engine::Text* t = ref.Get()) {
        t->text = text;
    }
}

}  // namespace

void ProductInfo::Bind(engine::TypeBuilder<ProductInfo>& t) {
    t.Field("ProductId", &ProductInfo::ProductId)
        .Field("ProductName", &ProductInfo::ProductName)
        .Field("Consumeable", &ProductInfo::Consumeable)
        .Field("AmmountToAddWhenPurchased", &ProductInfo::AmmountToAddWhenPurchased)
        .Field("PurchasedCount", &ProductInfo::PurchasedCount)
        .Field("PurchaseWithCoins", &ProductInfo::PurchaseWithCoins)
        .Field("PurchaseWithDiamonds", &ProductInfo::PurchaseWithDiamonds)
        .Field("PriceInCoins", &ProductInfo::PriceInCoins)
        .Field("PriceInDiamonds", &ProductInfo::PriceInDiamonds);
}

// A price of 0 counts only for an accepted currency. With coins accepted at 50 and diamonds not
// accepted at 0, the first half fails on the price and the second on the flag, so the product is
// not free.
bool ProductInfo::IsFree() const {
    return (PurchaseWithCoins && PriceInCoins == 0) ||
           (PurchaseWithDiamonds && PriceInDiamonds == 0);
}

void ProductInfo::Init() {
    RefreshPurchasedCount();
    RefreshUI();
}

void ProductInfo::RefreshPurchasedCount() {
    const ComposedIntKey key = StoredKeys::Product(ProductId);
    // The write comes before the read, so a free non-consumable already has count 1 in this same
    // call.
    if (!Consumeable && IsFree()) {
        StoredKeys::Set(key, 1);
    }
    PurchasedCount = StoredKeys::Get(key);
}

void ProductInfo::RefreshUI() {
    ProductUI* cell = Product.Get();
    if (!cell) {
        return;
    }
    SetText(cell->Name, ProductName);
    SetText(cell->Ammount, std::to_string(AmmountToAddWhenPurchased));
    std::string status;
    if (Consumeable) {
        status = " Consumeable ";
        SetText(cell->ConsumablePurchasedCount, std::to_string(PurchasedCount));
        SetShown(cell->NonConsumableLockedImage, false);
        SetShown(cell->NonConsumablePurchasedImage, false);
    } else {
        status = " Non-Consumeable ";
        ShowOwner(cell->ConsumablePurchasedCount, false);
        // An owned non-consumable has nothing left to buy: buttons and prices are hidden and the
        // method returns here, before the currency branches could show a button again.
        if (PurchasedCount != 0) {
            SetShown(cell->NonConsumableLockedImage, false);
            SetShown(cell->NonConsumablePurchasedImage, true);
            ShowOwner(cell->CoinPurchaseButton, false);
            ShowOwner(cell->DiamondPurchaseButton, false);
            ShowOwner(cell->PriceInCoins, false);
            ShowOwner(cell->PriceInDiamonds, false);
            SetText(cell->DebugStat, status);
            return;
        }
        SetShown(cell->NonConsumablePurchasedImage, false);
    }
    // The debug text grows piece by piece; a consumable sold for coins only ends as " Consumeable
    // Purchase with  Coins ".
    if (PurchaseWithCoins || PurchaseWithDiamonds) {
        status += " Purchase with ";
    }
    if (PurchaseWithCoins) {
        status += " Coins ";
        ShowOwner(cell->CoinPurchaseButton, true);
        SetText(cell->PriceInCoins, std::to_string(PriceInCoins));
    } else {
        ShowOwner(cell->CoinPurchaseButton, false);
        ShowOwner(cell->PriceInCoins, false);
    }
    if (PurchaseWithDiamonds) {
        status += " Diamonds ";
        ShowOwner(cell->DiamondPurchaseButton, true);
        SetText(cell->PriceInDiamonds, std::to_string(PriceInDiamonds));
    } else {
        ShowOwner(cell->DiamondPurchaseButton, false);
        ShowOwner(cell->PriceInDiamonds, false);
    }
    SetText(cell->DebugStat, status);
}

// Looks at the mirrored count, not at storage, so a stale PurchasedCount would give a stale
// answer. A consumable passes at any count.
bool ProductInfo::CanPurchase() {
    if (!Consumeable && PurchasedCount != 0) {
        engine::Log::Debug("Non-Consumable Already Purchased, Cannot Purchase More");
        return false;
    }
    return true;
}

bool ProductInfo::TryPurchaseWithCoins() {
    const std::int32_t balance = StoredKeys::Get(StoredKeys::TotalCoins);
    engine::Log::Debug("Trying To Purchase " + std::to_string(ProductId) + " Price  " +
                       std::to_string(PriceInCoins) + " Total Coins " + std::to_string(balance));
    if (!PurchaseWithCoins) {
        engine::Log::Debug("Out 1");
        return false;
    }
    // A balance equal to the price is enough: 200 coins buy a product priced at 200 and leave 0.
    if (balance < PriceInCoins) {
        engine::Log::Debug("Out 2");
        return false;
    }
    if (!CanPurchase()) {
        engine::Log::Debug("Out 3");
        return false;
    }
    // With 500 coins, a price of 200, a count of 3 and an amount of 5, this stores count 8 and the
    // next line balance 300. Both writes come before CommitProgress, so one commit covers them.
    UpdatePurchase();
    StoredKeys::Set(StoredKeys::TotalCoins, StoredKeys::Get(StoredKeys::TotalCoins) - PriceInCoins);
    engine::PreferenceStore::CommitProgress();
    // The reporter is a hook that may be unset, so it is tested before the call.
    if (AdServices::ReportRatingEvent) {
        AdServices::ReportRatingEvent("AnyCoinPurchase");
    }
    return true;
}

bool ProductInfo::TryPurchaseWithDiamonds() {
    const std::int32_t balance = StoredKeys::Get(StoredKeys::TotalDiamonds);
    engine::Log::Debug("Trying To Purchase " + std::to_string(ProductId) + " Price  " +
                       std::to_string(PriceInDiamonds) + " Total Diamonds " +
                       std::to_string(balance));
    if (!PurchaseWithDiamonds) {
        engine::Log::Debug("Out 1");
        return false;
    }
    if (balance < PriceInDiamonds) {
        engine::Log::Debug("Out 2");
        return false;
    }
    if (!CanPurchase()) {
        engine::Log::Debug("Out 3");
        return false;
    }
    // Here the balance is written before the count, the reverse of the coin purchase; the commit
    // still follows both.
    StoredKeys::Set(StoredKeys::TotalDiamonds,
                    StoredKeys::Get(StoredKeys::TotalDiamonds) - PriceInDiamonds);
    UpdatePurchase();
    engine::PreferenceStore::CommitProgress();
    return true;
}

// Checks neither price nor ownership and does not commit; the purchase methods do that around it.
// The cell is drawn from PurchasedCount, which is why it can be refreshed before the new count is
// stored.
void ProductInfo::UpdatePurchase() {
    PurchasedCount += AmmountToAddWhenPurchased;
    RefreshUI();
    const ComposedIntKey key = StoredKeys::Product(ProductId);
    StoredKeys::Set(key, PurchasedCount);
    engine::Log::Debug("Updating Product " + key.name + std::to_string(StoredKeys::Get(key)));
}

}  // namespace game
