/*
 * Start, Update and OnEnable each test updateType for their own value, so at most one of them
 * calls Refresh; with any other value the texts change only when Refresh is called directly.
 */
#include "game/economy/CoinsDiamondsDisplayCount.h"

#include <string>

#include "game/base/StoredKeys.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(CoinsDiamondsDisplayCount)

void CoinsDiamondsDisplayCount::Bind(engine::TypeBuilder<CoinsDiamondsDisplayCount>& t) {
    t.Field("CoinsCountDisplay", &CoinsDiamondsDisplayCount::CoinsCountDisplay)
        .Field("DiamondsCountDisplay", &CoinsDiamondsDisplayCount::DiamondsCountDisplay)
        .Field("updateType", &CoinsDiamondsDisplayCount::updateType)
        .Method("Refresh", &CoinsDiamondsDisplayCount::Refresh);
}

void CoinsDiamondsDisplayCount::Start() {
    if (updateType == 0) {
        Refresh();
    }
}

void CoinsDiamondsDisplayCount::Update() {
    // With the default 1, a stored balance going from 90 to 120 shows at the next Update.
    if (updateType == 1) {
        Refresh();
    }
}

void CoinsDiamondsDisplayCount::OnEnable() {
    if (updateType == 2) {
        Refresh();
    }
}

void CoinsDiamondsDisplayCount::Refresh() {
    // The two texts are independent, so a display may set just one.
    if (engine::Text* coins = CoinsCountDisplay.Get()) {
        coins->text = std::to_string(StoredKeys::Get(StoredKeys::TotalCoins));
    }
    if (engine::Text* diamonds = DiamondsCountDisplay.Get()) {
        diamonds->text = std::to_string(StoredKeys::Get(StoredKeys::TotalDiamonds));
    }
}

}  // namespace game
