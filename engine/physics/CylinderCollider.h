#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A cylinder of `height` and `radius` standing along `direction` (0 = X, 1 = Y, 2 = Z),
// around `center`: silos, tanks, round bales.
class CylinderCollider : public Collider {
    CROPLINE_COMPONENT(CylinderCollider, Collider)
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    int Direction() const { return direction_; }
    void SetDirection(int axis);
    ColliderShape Shape() const override;

    static void Bind(TypeBuilder<CylinderCollider>& t);

private:
    float radius_ = 0.5f;
    float height_ = 1.0f;
    int direction_ = 1;
};

}  // namespace engine
