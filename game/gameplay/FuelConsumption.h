#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/ui/Text.h"

namespace game {

class GamePlayController;

// The fuel store of one vehicle. While the farmer drives it, it drains 0.01 display units
// per second of game time (one unit lasts 100 s), the first step 0.1 s after getting in;
// the first step that finds the tank empty shows the out-of-fuel panel. Fuel stays with the
// vehicle when the farmer gets out, and is back at its designer value when the scene
// reloads.
class FuelConsumption : public engine::Component {
    CROPLINE_COMPONENT(FuelConsumption, engine::Component)
public:
    engine::ComponentRef<engine::Text> FuelText;
    float Fuel = 0.0f;  // display units; the start value is designer-set
    engine::ComponentRef<GamePlayController> gController;

    static constexpr float DrainPerStep = 0.01f;
    static constexpr float HeavyDrainPerStep = 0.05f;

    void StartComsumption();
    void StopComsumption();
    // A second, faster drain alongside the normal one, for scene controls.
    void StartHeavyComsumption();
    void StopHeavyComsumption();

    // The repeating drain steps.
    void Consume();
    void HeavyConsume();

    static void Bind(engine::TypeBuilder<FuelConsumption>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    void Drain(float amount);
    void ShowFuel();
};

}  // namespace game
