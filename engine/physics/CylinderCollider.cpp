/*
 * Registers the cylinder component, whose setters and shape come from AxialCollider.
 */
#include "engine/physics/CylinderCollider.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(CylinderCollider)

}  // namespace engine
