/*
 * Keeps a panel active exactly while the screen is taller than wide, from a single persistent
 * instance.
 */
#include "game/ui/TurnDeviceNotice.h"

#include "engine/core/PersistentInstance.h"
#include "engine/core/Screen.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(TurnDeviceNotice)

void TurnDeviceNotice::Bind(engine::TypeBuilder<TurnDeviceNotice>& t) {
    t.Field("Panel", &TurnDeviceNotice::Panel);
}

void TurnDeviceNotice::Awake() {
    duplicate_ = !engine::KeepFirstPersistent(*this, Instance);
}

void TurnDeviceNotice::OnDestroy() {
    // A duplicate on its way out must not clear the entry of the instance that stays.
    if (!duplicate_ && Instance.Get() == this) {
        Instance = nullptr;
    }
}

void TurnDeviceNotice::Update() {
    engine::SceneObject* panel = Panel.Get();
    if (panel == nullptr) {
        return;
    }
    const bool upright = engine::Screen::Height() > engine::Screen::Width();
    // Switches only on a change; a square screen counts as landscape.
    if (panel->ActiveSelf() != upright) {
        panel->SetActive(upright);
    }
}

}  // namespace game
