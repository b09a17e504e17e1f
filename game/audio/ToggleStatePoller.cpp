/*
 * Sets two objects' shown state from a toggle on each update, without listening for changes; until
 * start finds a toggle, nothing is touched.
 */
#include "game/audio/ToggleStatePoller.h"

#include "engine/core/SceneObject.h"

namespace game {

// The registered name is this string, not the class name.
CROPLINE_REGISTER_COMPONENT_AS(ToggleStatePoller, "TogleHandler")

void ToggleStatePoller::Bind(engine::TypeBuilder<ToggleStatePoller>& t) {
    t.Field("OnOn", &ToggleStatePoller::OnOn).Field("OnOff", &ToggleStatePoller::OnOff);
}

void ToggleStatePoller::Start() {
    Tog = Owner().GetComponent<engine::Toggle>();
}

void ToggleStatePoller::Update() {
    engine::Toggle* toggle = Tog.Get();
    if (!toggle) {
        return;
    }
    engine::SetShown(OnOn, toggle->isOn());
    engine::SetShown(OnOff, !toggle->isOn());
}

}  // namespace game
