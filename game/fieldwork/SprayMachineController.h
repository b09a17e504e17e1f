/*
 * Declares the sprayer's named fields and button handlers on top of ImplementMachine. The handlers
 * forward to the inherited AttachClick and WorkClick, so the click logic stays in the base.
 */
#pragma once

#include <cstdint>

#include "game/fieldwork/ImplementMachine.h"

namespace game {

// The chemical sprayer: an ImplementMachine configured by its row of the implement table.
class SprayMachineController : public ImplementMachine {
    CROPLINE_COMPONENT(SprayMachineController, ImplementMachine)
public:
    // Stores the addresses of the fields below in the inherited slots_.
    SprayMachineController();

    engine::ObjectHandle SprayMachine;
    engine::ObjectHandle SprayAttacher;
    engine::ObjectHandle sprayBtn;
    engine::ObjectHandle sprayShowerBtn;
    engine::ObjectHandle statusControll;
    engine::ObjectHandle SprayShower;
    engine::AssetRef<engine::Material> SprayMaterial;
    // Overwritten from the stored keys in Start, so a value set earlier does not last.
    std::int32_t LevelNo = 0;
    std::int32_t cropSprayCount = 0;
    bool isSprayAttach = false;
    bool isSprayShowerOn = false;
    bool SprayCompleted = false;

    void SprayAttachBtnClick() { AttachClick(); }
    void SprayShowerClick() { WorkClick(); }

    const ImplementSpec& Plan() const override;
    static void Bind(engine::TypeBuilder<SprayMachineController>& t);

protected:
    void Start() override;
};

}  // namespace game
