#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/ui/Text.h"

namespace game {

// Shows the coin and diamond balances in plain decimal, each on its text where set; when
// is chosen by `updateType`: 0 on start, 1 every frame, 2 on every enable.
class CoinsDiamondsDisplayCount : public engine::Component {
    CROPLINE_COMPONENT(CoinsDiamondsDisplayCount, engine::Component)
public:
    engine::ComponentRef<engine::Text> CoinsCountDisplay;
    engine::ComponentRef<engine::Text> DiamondsCountDisplay;
    std::int32_t updateType = 1;

    void Refresh();

    static void Bind(engine::TypeBuilder<CoinsDiamondsDisplayCount>& t);

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
};

}  // namespace game
