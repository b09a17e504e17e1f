#pragma once

#include <btBulletCollisionCommon.h>

#include "engine/physics/PhysicsWorld.h"

namespace engine::physics_detail {

// Which pairs of Bullet objects the engine lets meet, beyond Bullet's own activity checks:
// layers that ignore each other never meet; in the simulation, bodies whose objects are
// ancestor and descendant never meet; in the trigger space, a pair needs a trigger and a
// body on at least one side, and never two colliders of one body.
class RuleDispatcher : public btCollisionDispatcher {
public:
    RuleDispatcher(btCollisionConfiguration* config, const PhysicsWorld::State& state,
                   bool triggerSpace);
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

private:
    const PhysicsWorld::State& state_;
    bool triggerSpace_;
};

// Broadphase filter: group and mask, and in the trigger space the static part of the rules
// above (a trigger on one side, not one body twice), so such pairs are never stored.
class GroupFilter : public btOverlapFilterCallback {
public:
    explicit GroupFilter(bool triggerSpace) : triggerSpace_(triggerSpace) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

private:
    bool triggerSpace_;
};

// The rules as plain tests, shared with queries and the vehicles' wheel rays.
bool SimulationPairAllowed(const PhysicsWorld::State& state, const btCollisionObject* a,
                           const btCollisionObject* b);
bool TriggerPairAllowed(const PhysicsWorld::State& state, const btCollisionObject* a,
                        const btCollisionObject* b);
// The layer a simulated object counts as: its collider's object, or its body's object.
int LayerOf(const btCollisionObject* object);

}  // namespace engine::physics_detail
