#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` (full edge lengths) around `center`, in the object's local space.
class BoxCollider : public Collider {
    CROPLINE_COMPONENT(BoxCollider, Collider)
public:
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size);
    ColliderShape Shape() const override;

    static void Bind(TypeBuilder<BoxCollider>& t);

private:
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
