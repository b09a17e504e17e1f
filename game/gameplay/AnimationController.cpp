/*
 * Copies movement state into the animator once per frame. Awake fills in references the scene left
 * empty, BombStatus only records whether something is carried, and Update applies that flag when
 * it next runs. Without an animator Update does nothing.
 */
#include "game/gameplay/AnimationController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(AnimationController)

void AnimationController::Bind(engine::TypeBuilder<AnimationController>& t) {
    t.Field("target", &AnimationController::target)
        .Field("rigidbody", &AnimationController::rigidbody)
        .Field("controller", &AnimationController::controller)
        .Field("carrying", &AnimationController::carrying)
        .Method("BombStatus", &AnimationController::BombStatus);
}

void AnimationController::Awake() {
    if (!target) {
        target = Owner().GetComponentInChildren<engine::Animator>(true);
    }
    if (!rigidbody) {
        rigidbody = Owner().GetComponent<engine::Rigidbody>();
    }
    if (!controller) {
        controller = Owner().GetComponent<ThirdPersonController>();
    }
}

void AnimationController::BombStatus(bool pick) {
    carrying = pick;
}

void AnimationController::Update() {
    engine::Animator* animator = target.Get();
    if (!animator) {
        return;
    }
    // Without a body "Speed" is not written, but "jump" below is still updated.
    if (const engine::Rigidbody* body = rigidbody.Get()) {
        const engine::Vector3 v = body->Velocity();
        // Vertical motion is left out, so falling does not count as running. A velocity of (3, -9,
        // 4) gives 5, or 2.5 while carrying.
        float speed = std::sqrt(v.x * v.x + v.z * v.z);
        if (carrying) {
            speed = std::min(speed, CarrySpeedLimit);
        }
        animator->SetFloat("Speed", speed);
    }
    if (const ThirdPersonController* walker = controller.Get()) {
        animator->SetBool("jump", walker->isJumping);
    }
}

}  // namespace game
