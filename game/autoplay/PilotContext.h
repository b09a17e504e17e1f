#pragma once

#include <string>

#include "game/autoplay/FarmerWalker.h"
#include "game/autoplay/HumanHand.h"
#include "game/autoplay/PlayerHands.h"
#include "game/autoplay/VehicleDriver.h"

namespace engine {
class SceneObject;
class StandardInput;
class VehicleController;
class VehicleManager;
}  // namespace engine

namespace game {
class FarmerController;
class GamePlayController;
struct LevelInfo;
}  // namespace game

namespace game::autoplay {

// What the steps of a plan work with during one frame: the scene's hub, farmer and
// vehicle kit as found at the level's start, the pilot's hands, driver and walker, and the
// clock of the running step.
struct PilotContext {
    GamePlayController* hub = nullptr;
    FarmerController* farmer = nullptr;
    engine::VehicleManager* vehicles = nullptr;
    const LevelInfo* level = nullptr;
    int levelIndex = 0;

    PlayerHands hands;
    VehicleDriver driver;
    FarmerWalker walker;

    HumanHand* human = nullptr;  // human mode's timing; null: the exact pilot

    float dt = 0.0f;           // this frame's time step
    float stepSeconds = 0.0f;  // time in the running step, before this frame
    bool firstTick = true;     // the running step's first frame

    // The vehicle the farmer drives now, and the standard input that drives it.
    engine::VehicleController* Driven() const;
    engine::StandardInput* Input() const;
    // Vehicle `index` of the farmer's list (0 tractor with trolley, 1 harvester, 2 tractor).
    engine::SceneObject* VehicleObject(int index) const;
    bool Drives(int index) const;
    // Taps `button` when a player would this frame: the exact pilot on the step's first
    // frame and every half second, a human a reaction time after it came into view. True
    // when it was pressed.
    bool TapWhenReady(const engine::ObjectHandle& button);
};

}  // namespace game::autoplay
