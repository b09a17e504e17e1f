/*
 * Registers the capsule component, whose setters and shape come from AxialCollider.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(CapsuleCollider)

}  // namespace engine
