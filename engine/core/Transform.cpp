/*
 * World values are worked out by recursing through the parents up to the root, with nothing
 * cached. World setters go the other way, converting into the parent's space and storing a local
 * value. They then call Touch(), without which WorldStamp() readers would miss the change.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

namespace engine {

const Transform* Transform::ParentTransform() const {
    const SceneObject* parent = owner_.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::Position() const {
    const Transform* p = ParentTransform();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::Rotation() const {
    const Transform* p = ParentTransform();
    return p ? (p->Rotation() * localRotation_).Normalized() : localRotation_;
}

Vector3 Transform::LossyScale() const {
    const Transform* p = ParentTransform();
    return p ? Vector3::Scale(p->LossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return Position() + Rotation() * Vector3::Scale(LossyScale(), local);
}

// Undoes TransformPoint in reverse order. A zero scale axis yields 0 instead of a division by
// zero: v (6, 5, 3) with scale (2, 0, 1) gives (3, 0, 3).
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 s = LossyScale();
    Vector3 v = Rotation().Inverse() * (world - Position());
    return {s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0, s.z != 0 ? v.z / s.z : 0};
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = ParentTransform();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
    Touch();
}

void Transform::SetRotation(Quaternion world) {
    const Transform* p = ParentTransform();
    localRotation_ = (p ? p->Rotation().Inverse() * world : world).Normalized();
    Touch();
}

std::uint64_t Transform::WorldStamp() const {
    std::uint64_t stamp = stamp_;
    // Own stamp 7, parent 12, grandparent 3 gives 12.
    for (const Transform* p = ParentTransform(); p; p = p->ParentTransform()) {
        stamp = p->stamp_ > stamp ? p->stamp_ : stamp;
    }
    return stamp;
}

void Transform::LookAt(Vector3 worldTarget, Vector3 up) {
    Vector3 dir = worldTarget - Position();
    // The length is squared, so a target within about 1e-6 units leaves rotation and stamp
    // unchanged.
    if (dir.SquaredLength() > 1e-12f) {
        SetRotation(Quaternion::LookRotation(dir, up));
    }
}

}  // namespace engine
