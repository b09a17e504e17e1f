/*
 * Answers queries and applies settings on the current physics world, which each function looks up
 * afresh through Running and which may be absent. Raycast searches the dynamics world and, on
 * request, the trigger world, then keeps the nearer hit. SyncTransforms finds the static colliders
 * through their entries in the trigger world.
 */
#include "engine/physics/Physics.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/PhysicsState.h"
#include "engine/physics/internal/RayQuery.h"

namespace engine {
namespace {

using physics_detail::ContactCollider;
using physics_detail::FromBt;
using physics_detail::ToBt;

PhysicsWorld::State* Running() {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? &w->Internals() : nullptr;
}

}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      std::int32_t layerMask, QueryTriggers triggers) {
    // Cleared before the early returns, so a miss leaves no stale hit with the caller.
    hit = RaycastHit{};
    PhysicsWorld::State* w = Running();
    Vector3 dir = direction.Normalized();
    // The negated comparison refuses NaN as well as zero and negative distances.
    if (!w || dir.SquaredLength() == 0 || !(maxDistance > 0)) {
        return false;
    }
    // Rays need an end point; "infinite" ones reach well past any level.
    float length = std::isfinite(maxDistance) ? maxDistance : 1e5f;
    // The direction is already unit length here: from the origin, direction (0, -2, 0) with
    // maxDistance 5 ends at (0, -5, 0).
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    // The trigger world also holds entries for solid colliders, so a search there must keep only
    // the triggers.
    auto accepts = [layerMask](bool triggersOnly) {
        return [layerMask, triggersOnly](const btCollisionObject* o, int child) {
            if (child < 0 && o->getCollisionShape()->isCompound()) {
                return true;  // decided per collider
            }
            // The layer is masked to 0 to 31 to keep the shift defined: layer 3 gives the value 8.
            Collider* c = ContactCollider(o, child);
            return c && (!triggersOnly || c->IsTrigger()) &&
                   (layerMask & Physics::LayerBit(c->Layer() & 31)) != 0;
        };
    };
    const int group = physics_detail::kGroupMoving;
    const int mask = physics_detail::kGroupStatic | physics_detail::kGroupMoving;
    physics_detail::RayHit best;
    physics_detail::CastRay(*w->dynamics, from, to, group, mask, accepts(false), best);
    if (triggers == QueryTriggers::Collide) {
        physics_detail::RayHit trig;
        // Both casts share their end points, so the fractions compare directly. On a tie the hit
        // from the dynamics world stays.
        if (physics_detail::CastRay(*w->triggers, from, to, group, mask, accepts(true), trig) &&
            trig.fraction < best.fraction) {
            best = trig;
        }
    }
    Collider* collider = best.object ? ContactCollider(best.object, best.child) : nullptr;
    if (!collider) {
        return false;
    }
    btScalar fraction = best.fraction;
    btVector3 point = best.point, normal = best.normal;
    hit.point = FromBt(point);
    hit.normal = FromBt(normal).Normalized();
    // The fraction runs from 0 at the origin to 1 at the end, so 0.25 of a 20-unit ray is a
    // distance of 5.
    hit.distance = static_cast<float>(fraction) * length;
    hit.collider = collider;
    hit.rigidbody = collider->AttachedRigidbody();
    return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::int32_t layerMask,
                      QueryTriggers triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

Vector3 Physics::Gravity() {
    if (PhysicsWorld::State* w = Running()) {
        return FromBt(w->dynamics->getGravity());
    }
    return {0, -9.81f, 0};
}

void Physics::SetGravity(Vector3 gravity) {
    PhysicsWorld::State* w = Running();
    if (!w) {
        Log::Warning("SetGravity: no physics world is running");
        return;
    }
    w->dynamics->setGravity(ToBt(gravity));
    // Bullet keeps gravity per body and its world setter passes over sleeping ones, so each body
    // that uses gravity gets the value here and is woken to respond to it.
    for (physics_detail::BodyState* b : w->bodies) {
        if (b->owner->UseGravity()) {
            b->body->setGravity(ToBt(gravity));
            b->body->activate(true);
        }
    }
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        Log::Error("IgnoreLayerCollision: layers are 0 to 31, not " + std::to_string(layerA) +
                   " and " + std::to_string(layerB));
        return;
    }
    PhysicsWorld::State* w = Running();
    if (!w) {
        Log::Warning("IgnoreLayerCollision: no physics world is running");
        return;
    }
    auto& table = w->ignoredLayers;
    auto a = static_cast<std::size_t>(layerA), b = static_cast<std::size_t>(layerB);
    std::uint32_t bitA = 1u << a, bitB = 1u << b;
    // Both rows change together, so a lookup from either layer agrees. Ignoring layers 2 and 5
    // sets bit 5 (32) in row 2 and bit 2 (4) in row 5, and leaves other pairs alone.
    table[a] = ignore ? (table[a] | bitB) : (table[a] & ~bitB);
    table[b] = ignore ? (table[b] | bitA) : (table[b] & ~bitA);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld::State* w = Running();
    return w && !w->LayersCollide(layerA, layerB);
}

void Physics::SyncTransforms() {
    PhysicsWorld::State* w = Running();
    if (!w) {
        return;
    }
    btCollisionObjectArray& proxies = w->triggers->getCollisionObjectArray();
    // Collected first and synced afterwards, so the loop does not walk the object array while
    // SyncCollider may be changing it.
    std::vector<Collider*> statics;
    for (int i = 0; i < proxies.size(); ++i) {
        physics_detail::ColliderState* cs = physics_detail::ColliderOf(proxies[i]);
        if (cs && !cs->body) {
            statics.push_back(cs->owner);
        }
    }
    for (Collider* c : statics) {
        physics_detail::SyncCollider(*c);
    }
}

}  // namespace engine
