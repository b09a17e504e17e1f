/*
 * Turns physics contacts with objects of one tag into event calls, with a separate arm flag for
 * triggers and for collisions. Both flags start false, so a relay stays silent until its flag is
 * set from outside or its re-arm method runs.
 */
#include "game/gameplay/CollisionAndTriggerHandler.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(CollisionAndTriggerHandler)

void CollisionAndTriggerHandler::Bind(engine::TypeBuilder<CollisionAndTriggerHandler>& t) {
    using H = CollisionAndTriggerHandler;
    t.Field("comparingTag", &H::comparingTag)
        .Field("isCollisionToBeCalled", &H::isCollisionToBeCalled)
        .Field("isDestroyAfterCollision", &H::isDestroyAfterCollision)
        .Field("collisionCallBack", &H::collisionCallBack)
        .Field("isTriggerToBeCalled", &H::isTriggerToBeCalled)
        .Field("isDestroyAfterTrigger", &H::isDestroyAfterTrigger)
        .Field("triggerCallBack", &H::triggerCallBack)
        .Method("RearmCollision", &H::RearmCollision)
        .Method("RearmTrigger", &H::RearmTrigger);
}

void CollisionAndTriggerHandler::RearmCollision() {
    isCollisionToBeCalled = true;
}

void CollisionAndTriggerHandler::RearmTrigger() {
    isTriggerToBeCalled = true;
}

void CollisionAndTriggerHandler::OnTriggerEnter(engine::Collider& other) {
    // An entry that arrives while disarmed is dropped, not queued, so it causes no late call after
    // re-arming.
    if (!isTriggerToBeCalled || !other.Owner().CompareTag(comparingTag)) {
        return;
    }
    // Disarming comes before the callback, so a second entry raised while the listeners run is
    // already refused.
    isTriggerToBeCalled = false;
    Invoke("RearmTrigger", RearmSeconds);
    triggerCallBack.Invoke();
    if (isDestroyAfterTrigger) {
        engine::World::Current().Destroy(*this);
    }
}

void CollisionAndTriggerHandler::OnCollisionEnter(const engine::Collision& collision) {
    // The object is tested for null before its tag is read, so a contact without a scene object is
    // ignored.
    if (!isCollisionToBeCalled || !collision.object ||
        !collision.object->CompareTag(comparingTag)) {
        return;
    }
    isCollisionToBeCalled = false;
    collisionCallBack.Invoke();
    Invoke("RearmCollision", RearmSeconds);
    if (isDestroyAfterCollision) {
        engine::World::Current().Destroy(*this);
    }
}

}  // namespace game
