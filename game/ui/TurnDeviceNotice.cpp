#include "game/ui/TurnDeviceNotice.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(TurnDeviceNotice)

void TurnDeviceNotice::Bind(engine::TypeBuilder<TurnDeviceNotice>& t) {
    t.Field("Panel", &TurnDeviceNotice::Panel);
}

void TurnDeviceNotice::Awake() {
    if (TurnDeviceNotice* existing = Instance.Get(); existing && existing != this) {
        duplicate_ = true;
        SetEnabled(false);
        engine::World::Current().Destroy(Owner());
        return;
    }
    Owner().SetParent(nullptr, true);
    engine::World::Current().MarkPersistent(Owner());
    Instance = this;
}

void TurnDeviceNotice::OnDestroy() {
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
    if (panel->ActiveSelf() != upright) {
        panel->SetActive(upright);
    }
}

}  // namespace game
