#include "game/audio/ToggleStatePoller.h"

#include "engine/core/SceneObject.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(TogleHandler)

void TogleHandler::Bind(engine::TypeBuilder<TogleHandler>& t) {
    t.Field("OnOn", &TogleHandler::OnOn).Field("OnOff", &TogleHandler::OnOff);
}

void TogleHandler::Start() {
    Tog = Owner().GetComponent<engine::Toggle>();
}

void TogleHandler::Update() {
    engine::Toggle* toggle = Tog.Get();
    if (!toggle) {
        return;
    }
    if (engine::SceneObject* o = OnOn.Get()) {
        o->SetActive(toggle->isOn());
    }
    if (engine::SceneObject* o = OnOff.Get()) {
        o->SetActive(!toggle->isOn());
    }
}

}  // namespace game
