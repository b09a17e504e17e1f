#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"

namespace game {

// `Delay` seconds after start sets the bool parameter `boolStateName` of the animator
// `Anim` to `value`; then, when `Duration` is 0 or more, sets it to the opposite
// `Duration` seconds later.
class SetState : public engine::Component {
    CROPLINE_COMPONENT(SetState, engine::Component)
public:
    engine::ComponentRef<engine::Animator> Anim;
    float Duration = 3.0f;
    std::string boolStateName = "LookLeft";
    bool value = true;
    float Delay = 0.0f;

    void SetFlag();
    void ResetFlag();

    static void Bind(engine::TypeBuilder<SetState>& t);

protected:
    void Start() override;

private:
    void Send(bool flag);
};

}  // namespace game
