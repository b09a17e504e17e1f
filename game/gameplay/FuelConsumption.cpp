/*
 * Drains one vehicle's fuel through named repeating timers that the start and stop messages switch
 * on and off. Both timers end in the same drain step, which lowers Fuel, reports an empty tank to
 * the gameplay controller and refreshes the display.
 */
#include "game/gameplay/FuelConsumption.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/gameplay/GamePlayController.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(FuelConsumption)

void FuelConsumption::Bind(engine::TypeBuilder<FuelConsumption>& t) {
    t.Field("FuelText", &FuelConsumption::FuelText)
        .Field("Fuel", &FuelConsumption::Fuel)
        .Field("gController", &FuelConsumption::gController)
        .Method("StartComsumption", &FuelConsumption::StartComsumption)
        .Method("StopComsumption", &FuelConsumption::StopComsumption)
        .Method("StartHeavyComsumption", &FuelConsumption::StartHeavyComsumption)
        .Method("StopHeavyComsumption", &FuelConsumption::StopHeavyComsumption)
        .Method("Consume", &FuelConsumption::Consume)
        .Method("HeavyConsume", &FuelConsumption::HeavyConsume);
}

void FuelConsumption::Awake() {
    gController = engine::World::Current().FindObjectOfType<GamePlayController>();
}

void FuelConsumption::Start() {
    ShowFuel();
}

void FuelConsumption::StartComsumption() {
    // Getting in twice without getting out must not drain twice as fast.
    CancelInvoke("Consume");
    InvokeRepeating("Consume", 0.1f, 1.0f);
}

void FuelConsumption::StopComsumption() {
    CancelInvoke("Consume");
}

// Runs on a timer separate from the normal drain. With both running, a second costs 0.01 + 0.05 =
// 0.06 units, and stopping one leaves the other going.
void FuelConsumption::StartHeavyComsumption() {
    engine::Log::Debug("HeavyConsumption " + Owner().Name());
    CancelInvoke("HeavyConsume");
    InvokeRepeating("HeavyConsume", 0.1f, 1.0f);
}

void FuelConsumption::StopHeavyComsumption() {
    CancelInvoke("HeavyConsume");
}

void FuelConsumption::Consume() {
    Drain(DrainPerStep);
}

void FuelConsumption::HeavyConsume() {
    Drain(HeavyDrainPerStep);
}

void FuelConsumption::Drain(float amount) {
    // The test comes before the subtraction, so a step can end just below zero: 0.005 becomes
    // -0.005. The next step takes the other branch, resets Fuel to 0 and reports the empty tank.
    if (Fuel > 0.0f) {
        Fuel -= amount;
    } else {
        Fuel = 0.0f;
        // Looks again in case Awake found no controller.
        if (!gController) {
            gController = engine::World::Current().FindObjectOfType<GamePlayController>();
        }
        if (GamePlayController* controller = gController.Get()) {
            controller->OutOfFuel();
        }
    }
    ShowFuel();
}

void FuelConsumption::ShowFuel() {
    engine::Text* text = FuelText.Get();
    if (!text) {
        return;
    }
    // Whole display units, rounded half away from zero; never "-0".
    const long whole = std::lround(Fuel);
    // For example, 12.4 shows as "12" and 12.5 as "13".
    text->SetText(std::to_string(whole == 0 ? 0L : whole));
}

}  // namespace game
