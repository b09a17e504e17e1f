/*
 * Answers what the farmer drives and when a button is tapped, using the scene pointers and step
 * clock held in the context. A null farmer or vehicle kit gives null or false from the vehicle
 * lookups.
 */
#include "game/autoplay/PilotContext.h"

#include <cmath>

#include "engine/vehicles/VehicleManager.h"
#include "game/gameplay/FarmerController.h"

namespace game::autoplay {

engine::VehicleController* PilotContext::Driven() const {
    return vehicles ? vehicles->DrivenVehicle() : nullptr;
}

engine::StandardInput* PilotContext::Input() const {
    return vehicles ? vehicles->Input() : nullptr;
}

engine::SceneObject* PilotContext::VehicleObject(int index) const {
    if (!farmer || index < 0 || index >= static_cast<int>(farmer->vehicles.size())) {
        return nullptr;
    }
    return farmer->vehicles[static_cast<std::size_t>(index)].Get();
}

bool PilotContext::Drives(int index) const {
    const engine::VehicleController* v = Driven();
    const engine::SceneObject* o = VehicleObject(index);
    return farmer && farmer->isDudeDriver && v && o && &v->Owner() == o;
}

bool PilotContext::TapWhenReady(const engine::ObjectHandle& button) {
    if (human) {
        return human->Tap(HumanHand::TapOn::Step, PlayerHands::Pressable(button), dt) &&
               PlayerHands::Press(button);
    }
    // With 0.02 s frames this tries on the first frame and then once past each half second: at
    // 0.51 s the remainder 0.01 is below dt.
    return (firstTick || std::fmod(stepSeconds, 0.5f) < dt) && PlayerHands::Press(button);
}

}  // namespace game::autoplay
