#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"

namespace game {

// Swings its object between its rotation and the local Euler angles `Rotation`, one way in
// `AnimationTime` seconds, easing in and out, for ever.
class RotationToandFro : public engine::Component {
    CROPLINE_COMPONENT(RotationToandFro, engine::Component)
public:
    engine::Vector3 Rotation{0, 0, 0};
    float AnimationTime = 0.0f;

    static void Bind(engine::TypeBuilder<RotationToandFro>& t);

protected:
    void Start() override;
};

}  // namespace game
