/*
 * Configures the shared implement machine as the sprayer. The constructor points the machine's
 * slots at this class's fields, Bind publishes those fields and the two click handlers by name,
 * and Plan supplies the row of differences. The state therefore lives here, while the base class
 * works on it through the slots.
 */
#include "game/fieldwork/SprayMachineController.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(SprayMachineController)

SprayMachineController::SprayMachineController() {
    // The slots hold addresses inside this object, so they are valid only while it stays where it
    // was built. `connector` is left null, which agrees with the row below, where sitsAtConnector
    // and linkageShown are both false.
    slots_.machine = &SprayMachine;
    slots_.attacher = &SprayAttacher;
    slots_.attachBtn = &sprayBtn;
    slots_.workBtn = &sprayShowerBtn;
    slots_.statusPanel = &statusControll;
    slots_.count = &cropSprayCount;
    slots_.attached = &isSprayAttach;
    slots_.working = &isSprayShowerOn;
    slots_.completion = &SprayCompleted;
    slots_.shower = &SprayShower;
    slots_.material = &SprayMaterial;
}

void SprayMachineController::Bind(engine::TypeBuilder<SprayMachineController>& t) {
    t.Field("SprayMachine", &SprayMachineController::SprayMachine)
        .Field("SprayAttacher", &SprayMachineController::SprayAttacher)
        .Field("sprayBtn", &SprayMachineController::sprayBtn)
        .Field("sprayShowerBtn", &SprayMachineController::sprayShowerBtn)
        .Field("statusControll", &SprayMachineController::statusControll)
        .Field("cropSprayCount", &SprayMachineController::cropSprayCount)
        .Field("isSprayAttach", &SprayMachineController::isSprayAttach)
        .Field("isSprayShowerOn", &SprayMachineController::isSprayShowerOn)
        .Field("SprayCompleted", &SprayMachineController::SprayCompleted)
        .Field("SprayShower", &SprayMachineController::SprayShower)
        .Field("SprayMaterial", &SprayMachineController::SprayMaterial)
        .Field("LevelNo", &SprayMachineController::LevelNo)
        .Method("SprayAttachBtnClick", &SprayMachineController::SprayAttachBtnClick)
        .Method("SprayShowerClick", &SprayMachineController::SprayShowerClick);
}

const ImplementSpec& SprayMachineController::Plan() const {
    // Built on the first call and shared by all instances, so nothing that varies per object
    // belongs in it.
    static const ImplementSpec plan = [] {
        ImplementSpec s;
        s.levelFlag = &LevelInfo::doesSpray;
        s.levelObject = &LevelInfo::GreenCrops;
        s.target = &LevelInfo::MinCropsToSpray;
        s.setsBarColour = true;
        s.barColour = {1, 0, 0, 1};
        // Work is a shower switch here, so the clip names and lowerDelay keep their defaults.
        s.showerWork = true;
        s.sitsAtConnector = false;
        s.linkageShown = false;
        s.settleSeconds = 0.7f;
        s.workTag = "SprayCrop";
        s.leaveHidesCloseOpen = true;
        s.detachMarker = 13;
        return s;
    }();
    return plan;
}

void SprayMachineController::Start() {
    ImplementMachine::Start();
    // The hub's start runs first and has read the selected level.
    if (const GamePlayController* hub = gController.Get()) {
        // A copy taken once: later changes of the hub's LevelNo do not reach it, and without a hub
        // the field keeps its earlier value.
        LevelNo = hub->LevelNo;
    }
}

}  // namespace game
