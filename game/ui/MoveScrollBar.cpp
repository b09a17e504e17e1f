/*
 * Looks up the scroll rect on its own object and samples the panel's x once, at start.
 */
#include "game/ui/MoveScrollBar.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(MoveScrollBar)

void MoveScrollBar::Bind(engine::TypeBuilder<MoveScrollBar>& t) {
    t.Field("bar", &MoveScrollBar::bar)
        .Field("panel", &MoveScrollBar::panel)
        .Field("val", &MoveScrollBar::val)
        .Method("setValue", &MoveScrollBar::setValue);
}

void MoveScrollBar::Start() {
    // Replaces any reference that was set through the bound field.
    bar = Owner().GetComponent<engine::ScrollRect>();
    // Without a panel, `val` keeps the value it already had.
    if (engine::SceneObject* p = panel.Get()) {
        val = p->GetTransform().LocalPosition().x;
    }
}

void MoveScrollBar::setValue(float va) {
    engine::Log::Debug("Scroll value " + std::to_string(va));
}

}  // namespace game
