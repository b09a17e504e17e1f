#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ComponentRef.h"
#include "engine/core/TypeBuilder.h"
#include "game/economy/ProductUI.h"

namespace game {

// One product of the store, as the gameplay settings list it. The owned count lives in the
// store under "Product" + id and is mirrored in `PurchasedCount`; a consumable may be bought
// again and again, a non-consumable once (one that costs nothing is owned from the start).
struct ProductInfo {
    CROPLINE_RECORD(ProductInfo)
    std::int32_t ProductId = 0;  // the record's position in the settings' list
    std::string ProductName;
    bool Consumeable = false;
    std::int32_t AmmountToAddWhenPurchased = 1;
    std::int32_t PurchasedCount = 0;
    bool PurchaseWithCoins = false;
    bool PurchaseWithDiamonds = false;
    std::int32_t PriceInCoins = 0;
    std::int32_t PriceInDiamonds = 0;
    // The cell that shows it in the current scene; empty when not shown.
    engine::ComponentRef<ProductUI> Product;

    // RefreshPurchasedCount, then RefreshUI.
    void Init();
    // Stores 1 first for a free non-consumable, then mirrors the stored count.
    void RefreshPurchasedCount();
    // Fills in the cell, when the product has one.
    void RefreshUI();
    // False (logged) for a non-consumable that is already owned.
    bool CanPurchase();
    // Buys it with coins or with diamonds when the currency is accepted, the balance covers
    // the price and it can be bought; logs the reason ("Out 1", "Out 2", "Out 3") of a
    // refusal, which changes nothing. A coin purchase reports the rating event
    // "AnyCoinPurchase".
    bool TryPurchaseWithCoins();
    bool TryPurchaseWithDiamonds();
    // Adds one purchase's amount to the owned count, stores it and refreshes the cell (also
    // used by rewards).
    void UpdatePurchase();

    // Buyable with coins at coin price 0, or with diamonds at diamond price 0.
    bool IsFree() const;

    static void Bind(engine::TypeBuilder<ProductInfo>& t);
};

}  // namespace game
