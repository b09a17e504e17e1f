/*
 * Carries a pick-up from parking to guidance, reading what differs between places from the row
 * that Plan() returns. The inherited parking step ends in OnParked, which places the vehicles,
 * schedules ShowLoad and, in the place's own levels, calls Guide. Without the hub, OnParked and
 * ShowLoad do nothing.
 */
#include "game/fieldwork/PickPlace.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/fieldwork/FieldworkHelpers.h"

namespace game {

using namespace fieldwork;

CROPLINE_REGISTER_COMPONENT(PickPlace)

void PickPlace::Bind(engine::TypeBuilder<PickPlace>& t) {
    t.Field("gController", &PickPlace::gController).Method("ShowLoad", &PickPlace::ShowLoad);
}

void PickPlace::Awake() {
    gController = FindHub();
}

void PickPlace::Start() {
    // The hub creates before the places, but a place made before it finds it now.
    if (!gController) {
        gController = FindHub();
    }
    // Null unless a derived place keeps its own level index; -1 then stands for a missing hub.
    if (levelNoSlot_) {
        const GamePlayController* hub = gController.Get();
        *levelNoSlot_ = hub ? hub->LevelNo : -1;
    }
    // Without barOnStart the base start is skipped, so only the panel is hidden and the bar keeps
    // its width.
    if (Plan().barOnStart) {
        ParkingPlace::Start();
    } else {
        SetShown(parking, false);
    }
}

bool PickPlace::InOwnLevel() const {
    const GamePlayController* hub = gController.Get();
    return hub && hub->HasSelectedLevel() && hub->SelectedLevelInfo.*(Plan().levelFlag);
}

void PickPlace::OnVehicleEnter(engine::Collider& vehicle) {
    if (Plan().logsVehicleName) {
        engine::Log::Debug("name " + vehicle.Owner().Name());
    }
}

void PickPlace::OnParked() {
    GamePlayController* hub = gController.Get();
    if (!hub) {
        return;
    }
    const PickSpec& plan = Plan();
    if (plan.hidesArrowOnArrival) {
        hub->HideLastSelectedArrow();
    }
    PlaceVehicles(false);
    // Scheduled before the place hides itself; the delayed call runs while it is hidden.
    Invoke("ShowLoad", LoadDelaySeconds);
    Owner().SetActive(false);
    SetShown(hub->BlackOut, true);
    if (InOwnLevel()) {
        Guide(*hub);
    }
}

void PickPlace::ShowLoad() {
    GamePlayController* hub = gController.Get();
    if (!hub) {
        return;
    }
    const PickSpec& plan = Plan();
    // A row has to set both `load` and `salePoint`: a null member pointer cannot be applied to the
    // hub.
    SetShown(hub->*(plan.load), true);
    SetShown(hub->*(plan.salePoint), true);
}

void PickPlace::Guide(GamePlayController& hub) const {
    const PickSpec& plan = Plan();
    // When hidesArrowOnArrival is set, OnParked has already hidden the arrow, so the two opposite
    // tests hide it once in either case.
    if (!plan.hidesArrowOnArrival) {
        hub.HideLastSelectedArrow();
    }
    hub.SetObjective(plan.objective);
    hub.EnableArrowWithIndex(plan.arrow);
    if (plan.marker >= 0) {
        hub.HideLastSelectedMapPoint();
        hub.EnableMapPointWithIndex(plan.marker);
    }
    if (plan.levelGuidance) {
        const LevelGuidance& g = hub.SelectedLevelInfo.*(plan.levelGuidance);
        if (g.Given()) {
            // The row's arrow is already showing by now, so it has to go before the level's own
            // arrow replaces it.
            hub.HideLastSelectedArrow();
            hub.EnableArrowWithIndex(g.Arrow);
            hub.SetObjective(g.Objective);
        }
    }
}

}  // namespace game
