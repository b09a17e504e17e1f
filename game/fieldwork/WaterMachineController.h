/*
 * Declares the water tank's named fields and button handlers on top of ImplementMachine. The
 * clicks are forwarded to the inherited AttachClick and WorkClick, while Plan provides the
 * settings.
 */
#pragma once

#include <cstdint>

#include "game/fieldwork/ImplementMachine.h"

namespace game {

// The water tank: an ImplementMachine configured by its row of the implement table.
class WaterMachineController : public ImplementMachine {
    CROPLINE_COMPONENT(WaterMachineController, ImplementMachine)
public:
    // Stores the addresses of the fields below in the inherited slots_.
    WaterMachineController();

    engine::ObjectHandle WaterMachine;
    engine::ObjectHandle WaterAttacher;
    engine::ObjectHandle WaterConnector;
    engine::ObjectHandle waterAttachBtn;
    engine::ObjectHandle waterShowerBtn;
    engine::ObjectHandle statusControll;
    engine::ObjectHandle WaterShower;
    engine::AssetRef<engine::Material> WaterMaterial;
    std::int32_t cropWaterCount = 0;
    bool isWaterAttach = false;
    bool isWaterShowerOn = false;
    bool WaterCompleted = false;

    void WaterAttachBtnClick() { AttachClick(); }
    void WaterShowerClick() { WorkClick(); }

    // Returns a reference to one constant plan shared by all instances, so callers cannot adjust
    // it for a single tank.
    const ImplementSpec& Plan() const override;
    static void Bind(engine::TypeBuilder<WaterMachineController>& t);
};

}  // namespace game
