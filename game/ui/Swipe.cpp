#include "game/ui/Swipe.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(Swipe)

}  // namespace game
