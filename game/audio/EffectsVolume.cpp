/*
 * Registers EffectsVolume with the engine; MixerVolumeSetting supplies its behaviour.
 */
#include "game/audio/EffectsVolume.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(EffectsVolume)

}  // namespace game
