#pragma once

#include <vector>

#include "engine/core/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

// One point where two colliders touch, as the receiving side sees it: the normal points
// from the other collider towards this one; separation is negative while they overlap.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What OnCollisionEnter receives: the other collider, its body (null for a static one),
// the other object (its body's object, else the collider's), the other's velocity relative
// to this one at the first contact, the impulse this side took, and up to four contacts.
// The pointers are valid during the call only.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    SceneObject* object = nullptr;
    Vector3 relativeVelocity;
    Vector3 impulse;
    std::vector<ContactPoint> contacts;
};

}  // namespace engine
