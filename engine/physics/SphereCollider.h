#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball around `center`; a scaled object scales the radius by its largest axis.
class SphereCollider : public Collider {
    CROPLINE_COMPONENT(SphereCollider, Collider)
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    ColliderShape Shape() const override;

    static void Bind(TypeBuilder<SphereCollider>& t);

private:
    float radius_ = 0.5f;
};

}  // namespace engine
