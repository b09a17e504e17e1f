/*
 * Declares the drill's fields, which the ImplementMachine base reaches through slots_, and
 * forwards the two button clicks to that base.
 */
#pragma once

#include <cstdint>

#include "game/fieldwork/ImplementMachine.h"

namespace game {

// The seed drill: an ImplementMachine configured by its row of the implement table.
class DrillMachineController : public ImplementMachine {
    CROPLINE_COMPONENT(DrillMachineController, ImplementMachine)
public:
    DrillMachineController();

    engine::ObjectHandle DrillMachine;
    engine::ObjectHandle DrillAttacher;
    engine::ObjectHandle DrillConnector;
    engine::ObjectHandle drillAttachBtn;
    engine::ObjectHandle drillUpDownBtn;
    engine::ObjectHandle statusControll;
    // Start does not reset it, so a preset value counts as work already done.
    std::int32_t cropDrillCount = 0;
    bool isDrillAttach = false;
    bool isDrillDown = false;
    // Turned true by TakeCompletion, which keeps the level from completing twice.
    bool DrillCompleted = false;

    void DrillAttachBtnClick() { AttachClick(); }
    void DrillUpDownClick() { WorkClick(); }

    const ImplementSpec& Plan() const override;
    static void Bind(engine::TypeBuilder<DrillMachineController>& t);
};

}  // namespace game
