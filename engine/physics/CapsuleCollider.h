#pragma once

#include "engine/physics/AxialCollider.h"

namespace engine {

// A capsule of `height` end to end (at least 2 × radius): the farmer's body.
class CapsuleCollider : public AxialCollider {
    CROPLINE_COMPONENT(CapsuleCollider, AxialCollider)
public:
    CapsuleCollider() : AxialCollider(ColliderShape::Kind::Capsule, 2.0f) {}
};

}  // namespace engine
