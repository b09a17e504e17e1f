/*
 * Polls one list of objects in LateUpdate and shows a second list once none of the first is
 * inactive.
 */
#include "game/ui/EnableWhenAllEnable.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(EnableWhenAllEnable)

void EnableWhenAllEnable::Bind(engine::TypeBuilder<EnableWhenAllEnable>& t) {
    t.Field("ToCheck", &EnableWhenAllEnable::ToCheck)
        .Field("ToEnable", &EnableWhenAllEnable::ToEnable)
        .Field("SelfDestructAfter", &EnableWhenAllEnable::SelfDestructAfter);
}

void EnableWhenAllEnable::LateUpdate() {
    for (const engine::ObjectHandle& h : ToCheck) {
        // A handle that resolves to nothing does not hold up the others.
        if (engine::SceneObject* o = h.Get(); o && !o->ActiveSelf()) {
            return;
        }
    }
    for (const engine::ObjectHandle& h : ToEnable) {
        engine::SetShown(h, true);
    }
    // Without this the check goes on, so a target hidden elsewhere is shown again on the next
    // pass.
    if (SelfDestructAfter) {
        engine::World::Current().Destroy(Owner());
    }
}

}  // namespace game
