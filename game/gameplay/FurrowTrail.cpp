/*
 * Passes the two furrow messages on to the TrailRenderer of the same object. The renderer is
 * looked up at each call, so no reference is kept that could go stale.
 */
#include "game/gameplay/FurrowTrail.h"

#include "engine/core/SceneObject.h"
#include "engine/render/TrailRenderer.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(FurrowTrail)

void FurrowTrail::Bind(engine::TypeBuilder<FurrowTrail>& t) {
    t.Method("NewTrail", &FurrowTrail::NewTrail).Method("EndTrail", &FurrowTrail::EndTrail);
}

void FurrowTrail::NewTrail() {
    if (auto* trail = Owner().GetComponent<engine::TrailRenderer>()) {
        trail->StartTrail();
    }
}

void FurrowTrail::EndTrail() {
    if (auto* trail = Owner().GetComponent<engine::TrailRenderer>()) {
        trail->StopTrail();
    }
}

}  // namespace game
