/*
 * Supplies a box volume: the setter stores a different size before ShapeChanged asks for the
 * rebuild, and Shape passes full edge lengths, not halves.
 */
#include "engine/physics/BoxCollider.h"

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

}  // namespace engine
