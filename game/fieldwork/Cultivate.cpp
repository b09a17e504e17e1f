/*
 * Starts and ends the furrow trails as the plough works a field, taking the blade's state from the
 * HullMachineController on the same object.
 */
#include "game/fieldwork/Cultivate.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/fieldwork/HullMachineController.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(Cultivate)

void Cultivate::Bind(engine::TypeBuilder<Cultivate>& t) {
    t.Field("isCultivating", &Cultivate::isCultivating).Field("hull", &Cultivate::hull);
}

void Cultivate::Start() {
    hull = Owner().GetComponent<HullMachineController>();
}

namespace {
void TellTrails(const char* message) {
    for (engine::SceneObject* jaw : engine::World::Current().FindAllWithTag("TractorJaw")) {
        jaw->SendMessage(message);
    }
}
}  // namespace

// Uses stay, not enter, because the blade may be lowered when the plough is already on the field.
// The isCultivating test keeps NewTrail from being sent again on later contacts of the same pass.
void Cultivate::OnTriggerStay(engine::Collider& other) {
    HullMachineController* plough = hull.Get();
    if (!other.CompareTag("EmptyField") || !plough || !plough->isHullDown || isCultivating) {
        return;
    }
    isCultivating = true;
    engine::Log::Debug("Start Cultivating");
    TellTrails("NewTrail");
}

void Cultivate::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag("EmptyField")) {
        return;
    }
    isCultivating = false;
    TellTrails("EndTrail");
    engine::Log::Debug("End Cultivating");
}

}  // namespace game
