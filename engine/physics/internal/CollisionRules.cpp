/*
 * Decides which pairs of Bullet objects may meet, in two stages. GroupFilter refuses pairs in the
 * broadphase before they are stored; RuleDispatcher then tests stored pairs by the rules of its
 * space. Layers and object hierarchy are tested only in the second stage, where they are read
 * afresh from the scene objects.
 */
#include "engine/physics/internal/CollisionRules.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/internal/PhysicsState.h"

namespace engine::physics_detail {

int LayerOf(const btCollisionObject* object) {
    // A collider's own layer comes first, then that of the body's object; an object with neither
    // counts as layer 0.
    if (ColliderState* c = ColliderOf(object)) {
        return c->owner->Layer();
    }
    if (BodyState* b = BodyOf(object)) {
        return b->owner->Owner().Layer();
    }
    return 0;
}

bool SimulationPairAllowed(const PhysicsWorld::State& state, const btCollisionObject* a,
                           const btCollisionObject* b) {
    if (!state.LayersCollide(LayerOf(a), LayerOf(b))) {
        return false;
    }
    BodyState* ba = BodyOf(a);
    BodyState* bb = BodyOf(b);
    // The hierarchy matters only between two bodies, and is tested both ways because either may be
    // the ancestor.
    if (ba && bb) {
        const SceneObject& oa = ba->owner->Owner();
        const SceneObject& ob = bb->owner->Owner();
        if (oa.IsChildOf(ob) || ob.IsChildOf(oa)) {
            return false;
        }
    }
    return true;
}

bool TriggerPairAllowed(const PhysicsWorld::State& state, const btCollisionObject* a,
                        const btCollisionObject* b) {
    ColliderState* ca = ColliderOf(a);
    ColliderState* cb = ColliderOf(b);
    if (!ca || !cb || ca == cb) {
        return false;
    }
    if (!ca->trigger && !cb->trigger) {
        return false;
    }
    if (!ca->body && !cb->body) {
        return false;
    }
    if (ca->body && ca->body == cb->body) {
        return false;
    }
    return state.LayersCollide(ca->owner->Layer(), cb->owner->Layer());
}

RuleDispatcher::RuleDispatcher(btCollisionConfiguration* config, const PhysicsWorld::State& state,
                               bool triggerSpace)
    : btCollisionDispatcher(config), state_(state), triggerSpace_(triggerSpace) {}

bool RuleDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    // Bullet's own test comes first; it refuses, for example, two objects that are both inactive.
    if (!btCollisionDispatcher::needsCollision(a, b)) {
        return false;
    }
    return triggerSpace_ ? TriggerPairAllowed(state_, a, b) : SimulationPairAllowed(state_, a, b);
}

bool GroupFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    bool groups = (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
                  (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
    if (!groups || !triggerSpace_) {
        return groups;
    }
    ColliderState* ca = ColliderOf(static_cast<const btCollisionObject*>(a->m_clientObject));
    ColliderState* cb = ColliderOf(static_cast<const btCollisionObject*>(b->m_clientObject));
    if (!ca || !cb) {
        return false;
    }
    if (!ca->trigger && !cb->trigger) {
        return false;
    }
    // The null test matters: two colliders without bodies would otherwise compare as one body.
    // Such a pair passes here and is refused later by TriggerPairAllowed.
    return !(ca->body && ca->body == cb->body);
}

}  // namespace engine::physics_detail
