#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule of `height` end to end (at least 2 × radius) standing along `direction`
// (0 = X, 1 = Y, 2 = Z), around `center`: the farmer's body.
class CapsuleCollider : public Collider {
    CROPLINE_COMPONENT(CapsuleCollider, Collider)
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    int Direction() const { return direction_; }
    void SetDirection(int axis);
    ColliderShape Shape() const override;

    static void Bind(TypeBuilder<CapsuleCollider>& t);

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
