#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/math/Vector3.h"
#include "engine/input/TouchPad.h"
#include "engine/input/VirtualJoystick.h"
#include "game/gameplay/FarmerController.h"

namespace game {

// Takes each first-level hand hint away once the player has done what it shows: the walk
// hint when the farmer has walked a few steps (stick or keys), the look hint when the view
// has been dragged, the get-in hint when the farmer drives. A tap on a hint still hides it
// (its own button), and hints that never showed are left alone.
class HandHintProgress : public engine::Component {
    CROPLINE_COMPONENT(HandHintProgress, engine::Component)
public:
    engine::ObjectHandle Walk;
    engine::ObjectHandle Look;
    engine::ObjectHandle GetIn;
    engine::ComponentRef<FarmerController> Farmer;
    engine::ComponentRef<engine::TouchPad> Touchpad;
    float WalkDistance = 2.0f;  // metres walked

    static void Bind(engine::TypeBuilder<HandHintProgress>& t);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 last_;
    float walked_ = 0.0f;
};

}  // namespace game
