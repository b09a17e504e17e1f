/*
 * Shows a short note over a product cell and takes it away again after a set time. ShowShortfall
 * fills in the text and sets a deadline in shortfallUntil_, Update compares it with real time, and
 * HideShortfall clears both note and deadline. A negative deadline means that nothing is waiting
 * to be hidden.
 */
#include "game/menus/ProductUI.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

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
        .Field("SelectButton", &ProductUI::SelectButton)
        .Field("Shortfall", &ProductUI::Shortfall)
        .Field("ShortfallSeconds", &ProductUI::ShortfallSeconds)
        .Method("HideShortfall", &ProductUI::HideShortfall);
}

void ProductUI::ShowShortfall(const std::string& text) {
    engine::SceneObject* note = Shortfall.Get();
    if (note == nullptr) {
        return;
    }
    if (auto* label = note->GetComponentInChildren<engine::Text>(true)) {
        label->text = text;
    }
    note->SetActive(true);
    // A new press replaces the deadline: with 2 seconds, a note shown at 10.0 ends at 12.0, but
    // another press at 11.0 moves the end to 13.0.
    shortfallUntil_ = engine::Time::RealTimeSinceStartup() + ShortfallSeconds;
}

void ProductUI::HideShortfall() {
    if (engine::SceneObject* note = Shortfall.Get()) {
        note->SetActive(false);
    }
    // Without this reset, Update would hide the note again on every frame after the deadline.
    shortfallUntil_ = -1.0;
}

// Real time, so the note goes also while a dialog has slowed the game.
void ProductUI::Update() {
    if (shortfallUntil_ >= 0.0 && engine::Time::RealTimeSinceStartup() >= shortfallUntil_) {
        HideShortfall();
    }
}

}  // namespace game
