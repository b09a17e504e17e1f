#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/ThirdPersonController.h"

namespace game {

// Drives the farmer's animator from his body and walking controller: "Speed" is the body's
// speed over the ground (held to a walk, 2.5, while he carries something heavy) and "jump"
// follows the controller's pending jump.
class AnimationController : public engine::Component {
    CROPLINE_COMPONENT(AnimationController, engine::Component)
public:
    engine::ComponentRef<engine::Animator> target;      // none: the one on this object or below
    engine::ComponentRef<engine::Rigidbody> rigidbody;  // none: the body on this object
    engine::ComponentRef<ThirdPersonController> controller;  // none: the one on this object
    bool carrying = false;

    static constexpr float CarrySpeedLimit = 2.5f;

    // Picks up (true) or puts down (false) a heavy item.
    void BombStatus(bool pick);

    static void Bind(engine::TypeBuilder<AnimationController>& t);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game
