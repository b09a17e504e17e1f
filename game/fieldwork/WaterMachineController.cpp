/*
 * Configures the shared implement machine as the waterer, through slots that point at this class's
 * own fields and a row of settings returned by Plan. Bind exposes the same fields and the two
 * click handlers by name, so a renamed field has to keep its bound string for existing scene data
 * to find it.
 */
#include "game/fieldwork/WaterMachineController.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(WaterMachineController)

WaterMachineController::WaterMachineController() {
    slots_.machine = &WaterMachine;
    slots_.attacher = &WaterAttacher;
    slots_.attachBtn = &waterAttachBtn;
    slots_.workBtn = &waterShowerBtn;
    slots_.statusPanel = &statusControll;
    slots_.count = &cropWaterCount;
    slots_.attached = &isWaterAttach;
    slots_.working = &isWaterShowerOn;
    // completionStartsTrue keeps its default of false, so this flag is set, not cleared, once
    // completion is scheduled.
    slots_.completion = &WaterCompleted;
    // Needed because the row leaves sitsAtConnector and linkageShown at true: the machine sits at
    // this object and shows it while attached.
    slots_.connector = &WaterConnector;
    slots_.shower = &WaterShower;
    slots_.material = &WaterMaterial;
}

void WaterMachineController::Bind(engine::TypeBuilder<WaterMachineController>& t) {
    t.Field("WaterMachine", &WaterMachineController::WaterMachine)
        .Field("WaterAttacher", &WaterMachineController::WaterAttacher)
        .Field("waterAttachBtn", &WaterMachineController::waterAttachBtn)
        .Field("waterShowerBtn", &WaterMachineController::waterShowerBtn)
        .Field("statusControll", &WaterMachineController::statusControll)
        .Field("cropWaterCount", &WaterMachineController::cropWaterCount)
        .Field("isWaterAttach", &WaterMachineController::isWaterAttach)
        .Field("isWaterShowerOn", &WaterMachineController::isWaterShowerOn)
        .Field("WaterCompleted", &WaterMachineController::WaterCompleted)
        .Field("WaterConnector", &WaterMachineController::WaterConnector)
        .Field("WaterShower", &WaterMachineController::WaterShower)
        .Field("WaterMaterial", &WaterMachineController::WaterMaterial)
        .Method("WaterAttachBtnClick", &WaterMachineController::WaterAttachBtnClick)
        .Method("WaterShowerClick", &WaterMachineController::WaterShowerClick);
}

const ImplementSpec& WaterMachineController::Plan() const {
    // One row serves all instances and is built on the first call; fields not named here keep the
    // defaults of ImplementSpec.
    static const ImplementSpec plan = [] {
        ImplementSpec s;
        s.levelFlag = &LevelInfo::doesWater;
        s.levelObject = &LevelInfo::MudGreenCrops;
        s.target = &LevelInfo::MinCropsToWater;
        s.setsBarColour = true;
        s.barColour = {0, 0.1f, 1, 1};
        s.showerWork = true;
        s.settleSeconds = 0.5f;
        // This and notAttachedHidesPanel default to true, so both have to be switched off
        // explicitly.
        s.showAttacherOnSettle = false;
        s.workTag = "WaterCrop";
        s.notAttachedHidesPanel = false;
        s.leaveHidesCloseOpen = true;
        s.detachMarker = 12;
        return s;
    }();
    return plan;
}

}  // namespace game
