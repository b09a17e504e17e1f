/*
 * Registers SelectableSoundHandler with the engine; ButtonClickSound supplies its behaviour.
 */
#include "game/audio/SelectableSoundHandler.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(SelectableSoundHandler)

}  // namespace game
