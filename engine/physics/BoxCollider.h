#pragma once

#include "engine/core/math/Quaternion.h"
#include "engine/physics/Collider.h"

namespace engine {

// A box in the world: its middle, half edge lengths and turn (what Physics::OverlapBox asks).
struct WorldBox {
    Vector3 center;
    Vector3 halfExtents;
    Quaternion rotation;
};

// A box of `size` (full edge lengths) around `center`, in the object's local space.
class BoxCollider : public Collider {
    CROPLINE_COMPONENT(BoxCollider, Collider)
public:
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size);
    ColliderShape Shape() const override;
    // Where the box is with its object at `position`, turned by `rotation`, scaled by
    // `scale` (the object's lossy scale): for asking whether the object would fit there.
    WorldBox PlacedAt(Vector3 position, Quaternion rotation, Vector3 scale) const;

    static void Bind(TypeBuilder<BoxCollider>& t);

private:
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
