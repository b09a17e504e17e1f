#include "engine/physics/CapsuleCollider.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(CapsuleCollider)

void CapsuleCollider::Bind(TypeBuilder<CapsuleCollider>& t) {
    t.Field("radius", &CapsuleCollider::radius_)
        .Field("height", &CapsuleCollider::height_)
        .Field("direction", &CapsuleCollider::direction_);
}

void CapsuleCollider::SetRadius(float radius) {
    if (radius_ != radius) {
        radius_ = radius;
        ShapeChanged();
    }
}

void CapsuleCollider::SetHeight(float height) {
    if (height_ != height) {
        height_ = height;
        ShapeChanged();
    }
}

void CapsuleCollider::SetDirection(int axis) {
    if (direction_ != axis) {
        direction_ = axis;
        ShapeChanged();
    }
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = Center();
    s.radius = radius_;
    s.height = height_;
    s.axis = direction_;
    return s;
}

}  // namespace engine
