/*
 * Keeps two objects in opposite shown states from one toggle. The change listener, the enable and
 * the start all end in Apply, the one place that shows or hides.
 */
#include "game/audio/ToggleHandler.h"

#include "engine/core/SceneObject.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(ToggleHandler)

void ToggleHandler::Bind(engine::TypeBuilder<ToggleHandler>& t) {
    t.Field("valueToggle", &ToggleHandler::valueToggle)
        .Field("onSceneObject", &ToggleHandler::onSceneObject)
        .Field("offSceneObject", &ToggleHandler::offSceneObject)
        .Method("Apply", &ToggleHandler::Apply);
}

void ToggleHandler::Awake() {
    // A toggle on the own object replaces the bound one; without it the bound reference stays in
    // use.
    if (auto* own = Owner().GetComponent<engine::Toggle>()) {
        valueToggle = own;
    }
    if (engine::Toggle* toggle = valueToggle.Get()) {
        // The listener looks the component up through a reference on each change and does nothing
        // when that yields null.
        engine::ComponentRef<ToggleHandler> self(this);
        toggle->onValueChanged.AddListener([self](bool on) {
            if (ToggleHandler* h = self.Get()) {
                h->Apply(on);
            }
        });
    }
}

void ToggleHandler::OnEnable() {
    ApplyCurrent();
}

void ToggleHandler::Start() {
    ApplyCurrent();
}

void ToggleHandler::ApplyCurrent() {
    if (engine::Toggle* toggle = valueToggle.Get()) {
        Apply(toggle->isOn());
    }
}

void ToggleHandler::Apply(bool on) {
    engine::SetShown(onSceneObject, on);
    engine::SetShown(offSceneObject, !on);
}

}  // namespace game
