#include "engine/physics/CylinderCollider.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(CylinderCollider)

void CylinderCollider::Bind(TypeBuilder<CylinderCollider>& t) {
    t.Field("radius", &CylinderCollider::radius_)
        .Field("height", &CylinderCollider::height_)
        .Field("direction", &CylinderCollider::direction_);
}

void CylinderCollider::SetRadius(float radius) {
    if (radius_ != radius) {
        radius_ = radius;
        ShapeChanged();
    }
}

void CylinderCollider::SetHeight(float height) {
    if (height_ != height) {
        height_ = height;
        ShapeChanged();
    }
}

void CylinderCollider::SetDirection(int axis) {
    if (direction_ != axis) {
        direction_ = axis;
        ShapeChanged();
    }
}

ColliderShape CylinderCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Cylinder;
    s.center = Center();
    s.radius = radius_;
    s.height = height_;
    s.axis = direction_;
    return s;
}

}  // namespace engine
