/*
 * Holds an object's local pose and derives the world pose from it through the owner's parent.
 * Local setters write the stored values directly, while world setters first convert through the
 * parent, so their result depends on where the parent is at that moment.
 */
#pragma once

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent, with world-space
// reads and writes. World values are computed on demand from the parent chain.
class Transform {
public:
    // The owner passes itself in while it is still being constructed, so only the reference may be
    // taken here.
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    Vector3 LocalPosition() const { return localPosition_; }
    Quaternion LocalRotation() const { return localRotation_; }
    Vector3 LocalScale() const { return localScale_; }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    // Kept at unit length, because world rotations are built by multiplying and inverting these
    // values.
    void SetLocalRotation(Quaternion q) { localRotation_ = q.Normalized(); }
    void SetLocalScale(Vector3 s) { localScale_ = s; }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }

    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 LossyScale() const;
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetPosition(Vector3 world);
    void SetRotation(Quaternion world);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Applies rotation only; unlike TransformPoint, it ignores position and scale.
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }

    // The delta is in world axes, whatever the object's own rotation.
    void Translate(Vector3 delta) { SetPosition(Position() + delta); }
    void Rotate(Vector3 eulerDegrees) {
        // Multiplying on the right turns the object about its own local axes.
        localRotation_ = (localRotation_ * Quaternion::Euler(eulerDegrees)).Normalized();
    }
    void LookAt(Vector3 worldTarget, Vector3 up = Vector3::Up());

    SceneObject& Owner() const { return owner_; }

private:
    // Null when the owner has no parent; local and world values are then the same.
    const Transform* ParentTransform() const;

    SceneObject& owner_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
