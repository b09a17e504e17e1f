#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A round shape of `radius` and `height` standing along `direction` (0 = X, 1 = Y, 2 = Z),
// around `center`. The capsule and the cylinder are this shape with their own kind and
// default height; a changed value rebuilds the body's shape once.
class AxialCollider : public Collider {
    CROPLINE_COMPONENT(AxialCollider, Collider)
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    int Direction() const { return direction_; }
    void SetDirection(int axis);
    ColliderShape Shape() const override;

    static void Bind(TypeBuilder<AxialCollider>& t);

protected:
    AxialCollider(ColliderShape::Kind kind, float height) : kind_(kind), height_(height) {}

private:
    ColliderShape::Kind kind_;
    float radius_ = 0.5f;
    float height_;
    int direction_ = 1;
};

}  // namespace engine
