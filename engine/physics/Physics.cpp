/*
 * Answers questions about the running physics world and changes its global settings. Calls look up
 * the current world first and have their own answer when there is none. Raycast and OverlapBox
 * search the dynamics world for solid colliders and, if asked, the separate triggers world for
 * triggers; the Bullet object and child index found there are turned back into a Collider, whose
 * layer is tested against the mask. SyncTransforms makes static colliders read their poses again,
 * so it belongs between scripted moves and the queries that should see them.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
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

// Null when no world is current, so callers must test the result before using it.
PhysicsWorld::State* Running() {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? &w->Internals() : nullptr;
}

}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      std::int32_t layerMask, QueryTriggers triggers) {
    // Cleared first, so a false return leaves an empty hit rather than the caller's old one.
    hit = RaycastHit{};
    PhysicsWorld::State* w = Running();
    Vector3 dir = direction.Normalized();
    // The negated comparison refuses a NaN distance along with zero and negative ones.
    if (!w || dir.SquaredLength() == 0 || !(maxDistance > 0)) {
        return false;
    }
    // Rays need an end point; "infinite" ones reach well past any level.
    float length = std::isfinite(maxDistance) ? maxDistance : 1e5f;
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    auto accepts = [layerMask](bool triggersOnly) {
        return [layerMask, triggersOnly](const btCollisionObject* o, int child) {
            // The colliders of a compound have layers of their own, so the object passes as a
            // whole and each child is judged once its index is known.
            if (child < 0 && o->getCollisionShape()->isCompound()) {
                return true;  // decided per collider
            }
            Collider* c = ContactCollider(o, child);
            // Masking with 31 keeps the layer within the 32 bits of layerMask.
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
        // Both rays share the same ends, so their fractions compare directly; on a tie the solid
        // collider stays.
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
    // The fraction is a share of the ray's length: 0.25 along a 40-unit ray is a distance of 10.
    // An infinite ray is measured against 1e5.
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

namespace {

// Every object of a world a probe overlaps by more than a touch, with the compound child
// index of each contact.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe = nullptr;
    std::vector<std::pair<const btCollisionObject*, int>> hits;

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet gives penetration as a negative distance: -0.02 is kept, while -0.003 and
        // positive gaps are dropped.
        if (cp.getDistance() >= btScalar(-0.005)) {
            return 0;  // touching, or the margin's near miss
        }
        // Bullet may pass the probe as either side, so the object and child index are taken from
        // whichever side is not the probe.
        const bool probeIsA = a->getCollisionObject() == probe;
        hits.emplace_back(probeIsA ? b->getCollisionObject() : a->getCollisionObject(),
                          probeIsA ? cp.m_index1 : cp.m_index0);
        return 0;
    }
};

}  // namespace

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                           std::int32_t layerMask, QueryTriggers triggers) {
    std::vector<Collider*> out;
    PhysicsWorld::State* w = Running();
    // The negated test also refuses NaN extents; a box that is flat along one axis finds nothing.
    if (!w || !(halfExtents.x > 0 && halfExtents.y > 0 && halfExtents.z > 0)) {
        return out;
    }
    btBoxShape box(ToBt(halfExtents));
    box.setMargin(0);
    btCollisionObject probe;
    probe.setCollisionShape(&box);
    probe.setWorldTransform(physics_detail::MakeTransform(center, rotation.Normalized()));
    auto collect = [&](btCollisionWorld& world, bool triggersOnly) {
        OverlapCollector c;
        c.probe = &probe;
        c.m_collisionFilterGroup = physics_detail::kGroupMoving;
        c.m_collisionFilterMask = physics_detail::kGroupStatic | physics_detail::kGroupMoving;
        world.contactTest(&probe, c);
        for (const auto& [object, child] : c.hits) {
            Collider* collider = ContactCollider(object, child);
            // Contacts arrive per point, so a collider touched at four points is in the hits four
            // times; the search through `out` lists it once.
            if (collider && collider->IsTrigger() == triggersOnly &&
                (layerMask & LayerBit(collider->Layer() & 31)) != 0 &&
                std::find(out.begin(), out.end(), collider) == out.end()) {
                out.push_back(collider);
            }
        }
    };
    collect(*w->dynamics, false);
    if (triggers == QueryTriggers::Collide) {
        collect(*w->triggers, true);
    }
    return out;
}

Vector3 Physics::Gravity() {
    if (PhysicsWorld::State* w = Running()) {
        return FromBt(w->dynamics->getGravity());
    }
    // Without a world the answer is this fixed value, which SetGravity cannot change.
    return {0, -9.81f, 0};
}

void Physics::SetGravity(Vector3 gravity) {
    PhysicsWorld::State* w = Running();
    if (!w) {
        Log::Warning("SetGravity: no physics world is running");
        return;
    }
    w->dynamics->setGravity(ToBt(gravity));
    // Bullet keeps a gravity per body as well as the world's, so bodies that use gravity get the
    // new value themselves. They are woken too, since a sleeping body would stay where it is.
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
    // The table is kept symmetric, so either layer's row gives the same answer. Ignoring layers 3
    // and 5 sets bit 5 in row 3 and bit 3 in row 5; only those bits change.
    table[a] = ignore ? (table[a] | bitB) : (table[a] & ~bitB);
    table[b] = ignore ? (table[b] | bitA) : (table[b] & ~bitA);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld::State* w = Running();
    // Without a world no pair counts as ignored.
    return w && !w->LayersCollide(layerA, layerB);
}

void Physics::SyncTransforms() {
    PhysicsWorld::State* w = Running();
    if (!w) {
        return;
    }
    // Static colliders are found through the proxies in the triggers world: a state without a body
    // marks one.
    btCollisionObjectArray& proxies = w->triggers->getCollisionObjectArray();
    std::vector<Collider*> statics;
    for (int i = 0; i < proxies.size(); ++i) {
        physics_detail::ColliderState* cs = physics_detail::ColliderOf(proxies[i]);
        if (cs && !cs->body) {
            statics.push_back(cs->owner);
        }
    }
    // The colliders were gathered first so that the proxy array is not being walked while
    // SyncCollider works on the world.
    for (Collider* c : statics) {
        physics_detail::SyncCollider(*c);
    }
}

}  // namespace engine
