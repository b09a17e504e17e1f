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
    // Says on the cell why a press bought nothing ("Not enough coins"), through the Toast
    // on the cell's object, when it has one.
    void ShowShortfall(const std::string& text);

    static void Bind(engine::TypeBuilder<ProductUI>& t);
};

}  // namespace game
