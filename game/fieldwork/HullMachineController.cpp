/*
 * Runs the plough, whose progress is driven speed multiplied by step time. Attaching, lowering and
 * settling come from the base class through the slots and Plan, while FixedUpdate does the
 * measuring. It needs a plough level, a lowered blade and a Cultivate that reports ploughing; past
 * the level's target it sets the objective and schedules the base's CompleteLevel once.
 */
#include "game/fieldwork/HullMachineController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/vehicles/StandardInput.h"
#include "game/fieldwork/Cultivate.h"
#include "game/fieldwork/FieldworkHelpers.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(HullMachineController)

HullMachineController::HullMachineController() {
    // No count slot is bound. Start then begins the status at 0, and Count, which dereferences
    // that slot, is reached only through a work tag, which Plan does not set.
    slots_.machine = &HullMachine;
    slots_.attacher = &HullAttacher;
    slots_.attachBtn = &hullAttachBtn;
    slots_.workBtn = &hullUpDownBtn;
    slots_.statusPanel = &statusBarControll;
    slots_.attached = &isHullAttach;
    slots_.working = &isHullDown;
    slots_.completion = &flag;
    slots_.connector = &HullConnector;
    // Here true means not yet completed, so completion turns flag from true to false.
    slots_.completionStartsTrue = true;
}

void HullMachineController::Bind(engine::TypeBuilder<HullMachineController>& t) {
    t.Field("HullMachine", &HullMachineController::HullMachine)
        .Field("HullAttacher", &HullMachineController::HullAttacher)
        .Field("hullAttachBtn", &HullMachineController::hullAttachBtn)
        .Field("hullUpDownBtn", &HullMachineController::hullUpDownBtn)
        .Field("statusBarControll", &HullMachineController::statusBarControll)
        .Field("isHullAttach", &HullMachineController::isHullAttach)
        .Field("isHullDown", &HullMachineController::isHullDown)
        .Field("flag", &HullMachineController::flag)
        .Field("HullConnector", &HullMachineController::HullConnector)
        .Field("TimeSpendOnTractorizing", &HullMachineController::TimeSpendOnTractorizing)
        .Method("HullAttachBtnClick", &HullMachineController::HullAttachBtnClick)
        .Method("HullUpDownClick", &HullMachineController::HullUpDownClick);
}

const ImplementSpec& HullMachineController::Plan() const {
    static const ImplementSpec plan = [] {
        ImplementSpec s;
        s.levelFlag = &LevelInfo::doesHull;
        s.levelObject = &LevelInfo::Field;
        s.target = &LevelInfo::MinHullTime;
        s.downClip = "HullDownAnim";
        s.upClip = "HullUpAnim";
        // Nothing is measured during this delay, because FixedUpdate returns early until
        // isHullDown is true.
        s.lowerDelay = 0.8f;
        s.attachClip = "HullUpAnim";
        s.settleSeconds = 0.5f;
        return s;
    }();
    return plan;
}

void HullMachineController::FixedUpdate() {
    const LevelInfo* level = Level();
    if (!level || !level->doesHull || !isHullDown) {
        return;
    }
    float speed = 0.0f;
    GamePlayController* hub = gController.Get();
    engine::StandardInput* input = nullptr;
    if (hub && hub->VehiclesController) {
        input = hub->VehiclesController->Input();
    }
    if (!input) {
        input = engine::World::Current().FindObjectOfType<engine::StandardInput>();
    }
    if (input) {
        speed = input->CurrentSpeed();
    }
    const float dt = engine::Time::DeltaTime();
    engine::SceneObject* plough = engine::World::Current().FindWithTag("Cultivator");
    Cultivate* field = plough ? plough->GetComponent<Cultivate>() : nullptr;
    if (field && field->isCultivating) {
        // The status takes the total before this step is added and drops the fraction, so 12.9
        // shows as 12. At speed 5 and a 0.02 s step the total then grows by 0.1.
        CurrentFarmStatus = static_cast<std::int32_t>(TimeSpendOnTractorizing);
        TimeSpendOnTractorizing += speed * dt;
        MaxFarmStatus = level->MinHullTime;
        // The hub is tested before flag is cleared, so a missing hub leaves completion open for a
        // later step. Clearing flag keeps the following steps from scheduling it again during the
        // 1 s wait.
        if (level->MinHullTime < TimeSpendOnTractorizing && flag && hub) {
            flag = false;
            hub->SetObjective(fieldwork::LevelUpgraded);
            engine::Log::Debug("Hull Level Complete !!! ");
            Invoke("CompleteLevel", 1.0f);
        }
    }
    fieldwork::UpdateBar(statusBar, static_cast<float>(CurrentFarmStatus), MaxFarmStatus);
}

}  // namespace game
