/*
 * Registers the mask component, which binds no fields of its own.
 */
#include "engine/ui/RectMask2D.h"

namespace engine {
CROPLINE_REGISTER_COMPONENT(RectMask2D)
}  // namespace engine
