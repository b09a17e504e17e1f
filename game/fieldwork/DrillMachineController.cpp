/*
 * Fits the shared implement behaviour to the drill. The constructor points the base class's slots
 * at this object's own fields, and Plan supplies the constants and level members the base reads
 * when starting, attaching, lowering and working a spot. The base writes its attachment, lowering,
 * count and completion state straight into the fields bound here, so scene data and base logic
 * share one copy.
 */
#include "game/fieldwork/DrillMachineController.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(DrillMachineController)

DrillMachineController::DrillMachineController() {
    // Bound in the constructor because the base's Start dereferences the attached and working
    // slots without a null check.
    slots_.machine = &DrillMachine;
    slots_.attacher = &DrillAttacher;
    slots_.attachBtn = &drillAttachBtn;
    slots_.workBtn = &drillUpDownBtn;
    slots_.statusPanel = &statusControll;
    slots_.count = &cropDrillCount;
    slots_.attached = &isDrillAttach;
    slots_.working = &isDrillDown;
    slots_.completion = &DrillCompleted;
    slots_.connector = &DrillConnector;
}

void DrillMachineController::Bind(engine::TypeBuilder<DrillMachineController>& t) {
    t.Field("DrillMachine", &DrillMachineController::DrillMachine)
        .Field("DrillAttacher", &DrillMachineController::DrillAttacher)
        .Field("drillAttachBtn", &DrillMachineController::drillAttachBtn)
        .Field("drillUpDownBtn", &DrillMachineController::drillUpDownBtn)
        .Field("statusControll", &DrillMachineController::statusControll)
        .Field("cropDrillCount", &DrillMachineController::cropDrillCount)
        .Field("isDrillAttach", &DrillMachineController::isDrillAttach)
        .Field("isDrillDown", &DrillMachineController::isDrillDown)
        .Field("DrillCompleted", &DrillMachineController::DrillCompleted)
        .Field("DrillConnector", &DrillMachineController::DrillConnector)
        .Method("DrillAttachBtnClick", &DrillMachineController::DrillAttachBtnClick)
        .Method("DrillUpDownClick", &DrillMachineController::DrillUpDownClick);
}

const ImplementSpec& DrillMachineController::Plan() const {
    // Built once on first use and shared by all drills, so it must hold nothing that belongs to
    // one machine.
    static const ImplementSpec plan = [] {
        ImplementSpec s;
        s.levelFlag = &LevelInfo::doesDrill;
        s.levelObject = &LevelInfo::EmptyCrops;
        s.target = &LevelInfo::MinCropsToDrill;
        s.setsBarColour = true;
        s.barColour = {1, 1, 0, 1};
        s.downClip = "DrillDownAnim";
        s.upClip = "DrillUpAnim";
        s.attachClip = "DrillUpAnim";
        s.settleSeconds = 0.5f;
        // OnTriggerStay counts a collider with this tag only while isDrillDown is true.
        s.workTag = "DrillCrop";
        s.leaveHidesPanel = true;
        return s;
    }();
    return plan;
}

}  // namespace game
