#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"

namespace game {

// Keeps a loading icon moving: turns it about the screen axis at `SpinSpeed` degrees per
// second (negative: clockwise) and swells its scale by up to `PulseAmplitude` once every
// `PulsePeriod` seconds. It runs on real time, so the icon moves whatever the time scale.
// `PhaseOffset` (seconds) lets several icons pulse one after the other.
class LoadingIconAnimation : public engine::Component {
    CROPLINE_COMPONENT(LoadingIconAnimation, engine::Component)
public:
    float SpinSpeed = 0.0f;
    float PulseAmplitude = 0.0f;
    float PulsePeriod = 1.0f;
    float PhaseOffset = 0.0f;

    static void Bind(engine::TypeBuilder<LoadingIconAnimation>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Vector3 baseScale_{1, 1, 1};
    float angle_ = 0.0f;
    double clock_ = 0.0;
};

}  // namespace game
