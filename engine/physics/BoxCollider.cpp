/*
 * Describes a box collider to the physics code, unscaled in local space through Shape, or in the
 * world through PlacedAt for a pose the caller supplies.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace engine {

CROPLINE_REGISTER_COMPONENT(BoxCollider)

void BoxCollider::Bind(TypeBuilder<BoxCollider>& t) {
    t.Field("size", &BoxCollider::size_);
}

void BoxCollider::SetSize(Vector3 size) {
    if (size_ != size) {
        size_ = size;
        ShapeChanged();
    }
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = Center();
    s.size = size_;
    return s;
}

WorldBox BoxCollider::PlacedAt(Vector3 position, Quaternion rotation, Vector3 scale) const {
    const Vector3 c = Center();
    // Scaled, turned, then moved. Half extents drop a mirrored scale's sign: size 2 at scale -3
    // gives 3.
    return {position + rotation * Vector3{c.x * scale.x, c.y * scale.y, c.z * scale.z},
            {std::fabs(size_.x * scale.x) * 0.5f, std::fabs(size_.y * scale.y) * 0.5f,
             std::fabs(size_.z * scale.z) * 0.5f},
            rotation};
}

}  // namespace engine
