#pragma once

#include <cstdint>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent, with world-space
// reads and writes. World values are computed on demand from the parent chain.
//
// Every change takes a new stamp from one process-wide counter, so a reader that kept an
// object's WorldStamp() knows without any matrix work whether the object's world pose may
// have changed since: the stamp only ever grows, and moving any object of the chain (or
// giving the object another parent) makes it larger.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner), stamp_(NextStamp()) {}

    Vector3 LocalPosition() const { return localPosition_; }
    Quaternion LocalRotation() const { return localRotation_; }
    Vector3 LocalScale() const { return localScale_; }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Touch();
    }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = q.Normalized();
        Touch();
    }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Touch();
    }
    void SetLocalEulerAngles(Vector3 degrees) {
        localRotation_ = Quaternion::Euler(degrees);
        Touch();
    }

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

    void Translate(Vector3 delta) { SetPosition(Position() + delta); }
    void Rotate(Vector3 eulerDegrees) {
        localRotation_ = (localRotation_ * Quaternion::Euler(eulerDegrees)).Normalized();
        Touch();
    }
    void LookAt(Vector3 worldTarget, Vector3 up = Vector3::Up());

    SceneObject& Owner() const { return owner_; }

    // When this transform's own values last changed (or its object got a new parent).
    std::uint64_t Stamp() const { return stamp_; }
    // The largest stamp down the parent chain: unchanged exactly while neither this object
    // nor any of its parents moved or was re-parented.
    std::uint64_t WorldStamp() const;
    // Marks the world pose as changed without new local values (a new parent).
    void Touch() { stamp_ = NextStamp(); }

private:
    const Transform* ParentTransform() const;
    static std::uint64_t NextStamp() { return ++counter_; }

    static inline std::uint64_t counter_ = 0;  // the scene is touched by one thread only
    SceneObject& owner_;
    std::uint64_t stamp_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
