/*
 * Drives an animator flag through two delayed calls: Start schedules SetFlag, which schedules
 * ResetFlag unless Duration is negative. Both go through Send, which does nothing when there is no
 * animator.
 */
#include "game/ui/SetState.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(SetState)

void SetState::Bind(engine::TypeBuilder<SetState>& t) {
    t.Field("Anim", &SetState::Anim)
        .Field("Duration", &SetState::Duration)
        .Field("boolStateName", &SetState::boolStateName)
        .Field("value", &SetState::value)
        .Field("Delay", &SetState::Delay)
        .Method("SetFlag", &SetState::SetFlag)
        .Method("ResetFlag", &SetState::ResetFlag);
}

void SetState::Start() {
    Invoke("SetFlag", Delay);
}

void SetState::SetFlag() {
    Send(value);
    if (Duration >= 0.0f) {
        Invoke("ResetFlag", Duration);
    }
}

void SetState::ResetFlag() {
    // Sends the opposite of `value`, not the state the parameter had before SetFlag.
    Send(!value);
}

void SetState::Send(bool flag) {
    if (engine::Animator* animator = Anim.Get()) {
        animator->SetBool(boolStateName, flag);
    }
}

}  // namespace game
