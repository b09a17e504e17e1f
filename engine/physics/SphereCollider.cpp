/*
 * Describes a ball to the physics layer in unscaled local units, and reports a shape change only
 * when the radius really differs, so repeating a value costs nothing.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(SphereCollider)

void SphereCollider::Bind(TypeBuilder<SphereCollider>& t) {
    t.Field("radius", &SphereCollider::radius_);
}

void SphereCollider::SetRadius(float radius) {
    if (radius_ != radius) {
        radius_ = radius;
        ShapeChanged();
    }
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = Center();
    s.radius = radius_;
    return s;
}

}  // namespace engine
