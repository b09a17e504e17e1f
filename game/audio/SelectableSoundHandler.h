#pragma once

#include "game/audio/ButtonClickSound.h"

namespace game {

// The click sound under its second name: the same fields and behaviour as ButtonClickSound.
class SelectableSoundHandler : public ButtonClickSound {
    CROPLINE_COMPONENT(SelectableSoundHandler, ButtonClickSound)
public:
    static void Bind(engine::TypeBuilder<SelectableSoundHandler>&) {}
};

}  // namespace game
