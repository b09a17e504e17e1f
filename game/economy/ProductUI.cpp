/*
 * Holds the references to the parts of a store cell and can show a short message on it. The
 * content and the reactions to presses come from outside: ProductInfo writes into the parts, and
 * the store and the product group add the button listeners.
 */
#include "game/economy/ProductUI.h"

#include "engine/core/SceneObject.h"
#include "game/ui/Toast.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(ProductUI)

void ProductUI::Bind(engine::TypeBuilder<ProductUI>& t) {
    t.Field("PriceInCoins", &ProductUI::PriceInCoins)
        .Field("PriceInDiamonds", &ProductUI::PriceInDiamonds)
        .Field("Name", &ProductUI::Name)
        .Field("ConsumablePurchasedCount", &ProductUI::ConsumablePurchasedCount)
        .Field("Ammount", &ProductUI::Ammount)
        .Field("DebugStat", &ProductUI::DebugStat)
        .Field("NonConsumableLockedImage", &ProductUI::NonConsumableLockedImage)
        .Field("NonConsumablePurchasedImage", &ProductUI::NonConsumablePurchasedImage)
        .Field("Selected", &ProductUI::Selected)
        .Field("Icon", &ProductUI::Icon)
        .Field("CoinPurchaseButton", &ProductUI::CoinPurchaseButton)
        .Field("DiamondPurchaseButton", &ProductUI::DiamondPurchaseButton)
        .Field("SelectButton", &ProductUI::SelectButton);
}

// The Toast is looked up at each call; a cell without one stays silent.
void ProductUI::ShowShortfall(const std::string& text) {
    if (Toast* note = Owner().GetComponent<Toast>()) {
        note->Display(text);
    }
}

}  // namespace game
