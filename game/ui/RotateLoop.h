#pragma once

#include "engine/core/Component.h"

namespace game {

// Turns its object by `Speed` degrees per game second about each chosen axis, in the order
// X, Y, Z: X about the object's own X axis, Y and Z about the world's.
class RotateLoop : public engine::Component {
    CROPLINE_COMPONENT(RotateLoop, engine::Component)
public:
    float Speed = 1.0f;
    bool RotateX = false;
    bool RotateY = false;
    bool RotateZ = false;

    static void Bind(engine::TypeBuilder<RotateLoop>& t);

protected:
    void Update() override;
};

}  // namespace game
