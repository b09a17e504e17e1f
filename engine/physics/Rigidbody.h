#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine {

namespace physics_detail {
struct BodyState;
struct Access;
}  // namespace physics_detail

// How AddForce and AddTorque read their vector: a force over the step (newtons), an
// acceleration (mass ignored), an impulse at once (newton seconds), or a velocity change
// at once (mass ignored).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
CROPLINE_ENUM(ForceMode, "Force", "Acceleration", "Impulse", "VelocityChange")

// A simulated body: the object's pose follows it after every physics step. Its shape is the
// solid colliders on its object and on children that have no Rigidbody of their own.
//
// A kinematic body is moved by its transform (and by MovePosition/MoveRotation) and pushes
// others without being pushed: an implement hitched under a tractor is a kinematic body whose
// transform follows its new parent. Moving a dynamic body's transform by script teleports it
// and keeps its velocity. Bodies whose objects are ancestor and descendant never collide:
// a vehicle does not fight what it carries.
class Rigidbody : public Component {
    CROPLINE_COMPONENT(Rigidbody, Component)
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return mass_; }
    void SetMass(float mass);
    // Linear and angular drag: the velocity shrinks by 1 / (1 + drag × dt) per step.
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool IsKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);

    // The centre of mass in the object's local space: computed from the solid colliders
    // (volume-weighted centres) until set; ResetCenterOfMass returns to the computed one.
    Vector3 CenterOfMass() const;
    void SetCenterOfMass(Vector3 local);
    void ResetCenterOfMass();
    Vector3 WorldCenterOfMass() const;

    // Metres per second; radians per second about each world axis. A body that is not in a
    // physics world keeps the values it is given and starts with them.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);
    // Velocity of the body at a world point (its spin included).
    Vector3 PointVelocity(Vector3 worldPoint) const;

    // Forces act in the next physics step only; impulses and velocity changes at once.
    // Kinematic bodies ignore them.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 localForce, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    // Moves a kinematic body to the pose over the next step, so it pushes what is in its way
    // with that speed; a dynamic body is placed there.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();
    // True while the body takes part in a physics world.
    bool IsInWorld() const;

    static void Bind(TypeBuilder<Rigidbody>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct physics_detail::Access;
    void SettingsChanged();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool freezeRotation_ = false;
    bool automaticCenterOfMass_ = true;
    Vector3 centerOfMass_;
    Vector3 pendingVelocity_;
    Vector3 pendingAngularVelocity_;
    std::unique_ptr<physics_detail::BodyState> state_;
};

}  // namespace engine
