#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The parts of one product cell of the store: what ProductInfo::RefreshUI fills in and the
// buttons the store wires. Every part is optional.
class ProductUI : public engine::Component {
    CROPLINE_COMPONENT(ProductUI, engine::Component)
public:
    engine::ComponentRef<engine::Text> PriceInCoins;
    engine::ComponentRef<engine::Text> PriceInDiamonds;
    engine::ComponentRef<engine::Text> Name;
    engine::ComponentRef<engine::Text> ConsumablePurchasedCount;
    engine::ComponentRef<engine::Text> Ammount;
    engine::ComponentRef<engine::Text> DebugStat;
    engine::ObjectHandle NonConsumableLockedImage;
    engine::ObjectHandle NonConsumablePurchasedImage;
    engine::ObjectHandle Selected;
    engine::ComponentRef<engine::Image> Icon;
    engine::ComponentRef<engine::Button> CoinPurchaseButton;
    engine::ComponentRef<engine::Button> DiamondPurchaseButton;
    engine::ComponentRef<engine::Button> SelectButton;
    // A note over the cell (an object with a text inside) that says why a press bought
    // nothing ("Not enough coins"); it shows for `ShortfallSeconds` of real time.
    engine::ObjectHandle Shortfall;
    float ShortfallSeconds = 2.0f;

    void ShowShortfall(const std::string& text);
    void HideShortfall();

    static void Bind(engine::TypeBuilder<ProductUI>& t);

protected:
    void Update() override;

private:
    double shortfallUntil_ = -1.0;  // real time since start at which the note goes
};

}  // namespace game
