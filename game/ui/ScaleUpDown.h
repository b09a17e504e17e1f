#pragma once

#include "engine/core/Component.h"

namespace game {

// Pulses its object's uniform scale between `targetScale` and `targetScale` + `length`:
// the swing follows game time since the start × `scalingSpeed`, back and forth over
// `length`.
class ScaleUpDown : public engine::Component {
    CROPLINE_COMPONENT(ScaleUpDown, engine::Component)
public:
    float length = 0.1f;
    float scalingSpeed = 0.1f;
    float targetScale = 1.0f;

    // The scale at `gameTime` seconds.
    float ScaleAt(double gameTime) const;

    static void Bind(engine::TypeBuilder<ScaleUpDown>& t);

protected:
    void Update() override;

private:
    float currentScale_ = 1.0f;
};

}  // namespace game
