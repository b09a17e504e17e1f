#pragma once

#include <cstdint>

#include "game/fieldwork/ImplementMachine.h"

namespace game {

// The plough blade: an ImplementMachine configured by its row of the implement table. Its
// work is no count of crop spots but the driven speed × time while the blade is lowered
// and its Cultivate (tag "Cultivator") is on the field.
class HullMachineController : public ImplementMachine {
    CROPLINE_COMPONENT(HullMachineController, ImplementMachine)
public:
    HullMachineController();

    engine::ObjectHandle HullMachine;
    engine::ObjectHandle HullAttacher;
    engine::ObjectHandle HullConnector;
    engine::ObjectHandle hullAttachBtn;
    engine::ObjectHandle hullUpDownBtn;
    engine::ObjectHandle statusBarControll;
    float TimeSpendOnTractorizing = 0.0f;
    bool isHullAttach = false;
    bool isHullDown = false;
    bool flag = true;

    void HullAttachBtnClick() { AttachClick(); }
    void HullUpDownClick() { WorkClick(); }

    const ImplementSpec& Plan() const override;

protected:
    // Every physics step while the blade is lowered in a plough level: speed × time while
    // the plough is on the field, and the bar.
    void FixedUpdate() override;

public:
    static void Bind(engine::TypeBuilder<HullMachineController>& t);
};

}  // namespace game
