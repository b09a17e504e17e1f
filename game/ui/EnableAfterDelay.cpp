/*
 * Shows a list of objects a set time after start and can then hide its own object. Start schedules
 * EnableObjects by its registered name, and the method can also be called directly.
 */
#include "game/ui/EnableAfterDelay.h"

#include "engine/core/SceneObject.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(EnableAfterDelay)

void EnableAfterDelay::Bind(engine::TypeBuilder<EnableAfterDelay>& t) {
    t.Field("Objects", &EnableAfterDelay::Objects)
        .Field("disableSelf", &EnableAfterDelay::disableSelf)
        .Field("Delay", &EnableAfterDelay::Delay)
        .Method("EnableObjects", &EnableAfterDelay::EnableObjects);
}

void EnableAfterDelay::Start() {
    Invoke("EnableObjects", Delay);
}

void EnableAfterDelay::EnableObjects() {
    bool any = false;
    for (const engine::ObjectHandle& h : Objects) {
        if (engine::SceneObject* o = h.Get()) {
            o->SetActive(true);
            any = true;
        }
    }
    // If no entry resolves to an object, this one stays as it is even with the flag set.
    if (disableSelf && any) {
        Owner().SetActive(false);
    }
}

}  // namespace game
