#pragma once

#include "engine/core/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;

// The nearest hit of a ray: where, the surface normal there, the distance along the ray,
// the collider hit and the body it belongs to (null for a static collider).
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
};

}  // namespace engine
