/*
 * Keeps the radius, height and axis shared by the round collider types and packs them into a
 * ColliderShape on request. Each setter stores its value before calling ShapeChanged, so the
 * rebuild sees the new dimension.
 */
#include "engine/physics/AxialCollider.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(AxialCollider)

void AxialCollider::Bind(TypeBuilder<AxialCollider>& t) {
    t.Field("radius", &AxialCollider::radius_)
        .Field("height", &AxialCollider::height_)
        .Field("direction", &AxialCollider::direction_);
}

void AxialCollider::SetRadius(float radius) {
    if (radius_ != radius) {
        radius_ = radius;
        ShapeChanged();
    }
}

void AxialCollider::SetHeight(float height) {
    if (height_ != height) {
        height_ = height;
        ShapeChanged();
    }
}

void AxialCollider::SetDirection(int axis) {
    // Setting the axis already in use does nothing, which spares a rebuild.
    if (direction_ != axis) {
        direction_ = axis;
        ShapeChanged();
    }
}

ColliderShape AxialCollider::Shape() const {
    ColliderShape s;
    s.kind = kind_;
    s.center = Center();
    s.radius = radius_;
    s.height = height_;
    s.axis = direction_;
    return s;
}

}  // namespace engine
