/*
 * Registers the music volume slider component with the engine.
 */
#include "game/audio/BackgroundMusicVolume.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(BackgroundMusicVolume)

}  // namespace game
