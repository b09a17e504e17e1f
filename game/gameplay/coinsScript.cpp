#include "game/gameplay/coinsScript.h"

#include <string>

#include "game/base/StoredKeys.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(coinsScript)

void coinsScript::Bind(engine::TypeBuilder<coinsScript>& t) {
    t.Field("coins", &coinsScript::coins);
}

void coinsScript::Update() {
    engine::Text* text = coins.Get();
    if (!text) {
        return;
    }
    const std::int32_t balance = StoredKeys::Get(StoredKeys::TotalCoins);
    // The text is rebuilt only when the balance or the text itself changed, so the label's
    // layout is not redone every frame.
    if (hasShown_ && balance == shown_ && text->text == shownText_) {
        return;
    }
    shown_ = balance;
    shownText_ = std::to_string(balance);
    hasShown_ = true;
    text->SetText(shownText_);
}

}  // namespace game
