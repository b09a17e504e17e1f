#pragma once

#include "engine/physics/AxialCollider.h"

namespace engine {

// A cylinder of `height` and `radius`: silos, tanks, round bales.
class CylinderCollider : public AxialCollider {
    CROPLINE_COMPONENT(CylinderCollider, AxialCollider)
public:
    CylinderCollider() : AxialCollider(ColliderShape::Kind::Cylinder, 1.0f) {}
};

}  // namespace engine
