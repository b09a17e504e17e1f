/*
 * Gives game code a body whose settings live in the component and whose motion lives in Bullet
 * while it is in the running world. Velocity calls go to the Bullet body when BulletBody finds
 * one, and otherwise to pending values. Forces need a Bullet body and are dropped without one.
 * Changes to mass, mode or centre of mass are passed on through SettingsChanged, while
 * MovePosition and MoveRotation leave a target pose in BodyState for the physics step.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/FrameOrder.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/internal/PhysicsState.h"

namespace engine {

using physics_detail::BulletBody;
using physics_detail::FromBt;
using physics_detail::ToBt;

CROPLINE_REGISTER_COMPONENT(Rigidbody)

void Rigidbody::Bind(TypeBuilder<Rigidbody>& t) {
    t.Field("mass", &Rigidbody::mass_)
        .Field("drag", &Rigidbody::drag_)
        .Field("angularDrag", &Rigidbody::angularDrag_)
        .Field("useGravity", &Rigidbody::useGravity_)
        .Field("isKinematic", &Rigidbody::isKinematic_)
        .Field("freezeRotation", &Rigidbody::freezeRotation_)
        .Field("automaticCenterOfMass", &Rigidbody::automaticCenterOfMass_)
        .Field("centerOfMass", &Rigidbody::centerOfMass_)
        .Method("SetKinematic", &Rigidbody::SetKinematic)
        .Method("SetUseGravity", &Rigidbody::SetUseGravity)
        .Method("SetFreezeRotation", &Rigidbody::SetFreezeRotation)
        .Method("SetMass", &Rigidbody::SetMass)
        .Method("WakeUp", &Rigidbody::WakeUp)
        .Method("Sleep", &Rigidbody::Sleep)
        .ExecutionOrder(engine::frame_order::kRigidbody);
}

// Constructor and destructor are defined here because the header only declares BodyState, and
// unique_ptr needs the full type to delete it.
Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // The world lists raw pointers to BodyState, so a body still registered must leave before
    // state_ is freed.
    if (state_ && state_->registered) {
        physics_detail::UnregisterBody(*this);
    }
}

void Rigidbody::OnEnable() {
    physics_detail::RegisterBody(*this);
}

void Rigidbody::OnDisable() {
    physics_detail::UnregisterBody(*this);
}

void Rigidbody::SettingsChanged() {
    physics_detail::BodySettingsChanged(*this);
}

void Rigidbody::SetMass(float mass) {
    if (mass_ != mass) {
        // Keeps the mass above zero, since Bullet takes zero mass to mean a static body:
        // SetMass(0) stores 0.0001.
        mass_ = std::max(mass, 1e-4f);
        SettingsChanged();
    }
}

void Rigidbody::SetDrag(float drag) {
    // Negative drag would speed the body up: with drag -1 and a step of 0.5 s, 1 / (1 + drag × dt)
    // is 2, doubling the velocity each step.
    drag_ = std::max(drag, 0.0f);
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (isKinematic_ != kinematic) {
        isKinematic_ = kinematic;
        SettingsChanged();
    }
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (useGravity_ != useGravity) {
        useGravity_ = useGravity;
        SettingsChanged();
    }
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    if (freezeRotation_ != freeze) {
        freezeRotation_ = freeze;
        SettingsChanged();
    }
}

Vector3 Rigidbody::CenterOfMass() const {
    // The computed centre exists only while registered; until then the stored setting is returned
    // even in automatic mode.
    if (!automaticCenterOfMass_ || !state_ || !state_->registered) {
        return centerOfMass_;
    }
    Vector3 s = Owner().GetTransform().LossyScale();
    Vector3 c = state_->com;
    // `com` includes the object's scale, so it is divided out to give local units: 1.0 at scale 2
    // becomes 0.5. An axis scaled to zero gives 0 instead of dividing by zero.
    return {s.x != 0 ? c.x / s.x : 0, s.y != 0 ? c.y / s.y : 0, s.z != 0 ? c.z / s.z : 0};
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
    automaticCenterOfMass_ = false;
    centerOfMass_ = local;
    SettingsChanged();
}

void Rigidbody::ResetCenterOfMass() {
    // The value set earlier stays in centerOfMass_, but the computed centre replaces it while the
    // body is registered.
    automaticCenterOfMass_ = true;
    SettingsChanged();
}

Vector3 Rigidbody::WorldCenterOfMass() const {
    // Bullet places a body's origin at its centre of mass, so this reads the simulated position
    // directly.
    if (btRigidBody* b = BulletBody(*this)) {
        return FromBt(b->getCenterOfMassPosition());
    }
    return Owner().GetTransform().TransformPoint(CenterOfMass());
}

Vector3 Rigidbody::Velocity() const {
    if (btRigidBody* b = BulletBody(*this)) {
        return FromBt(b->getLinearVelocity());
    }
    return pendingVelocity_;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (btRigidBody* b = BulletBody(*this)) {
        // A kinematic body in the world drops the value; it is not kept as pending either.
        if (!isKinematic_) {
            b->setLinearVelocity(ToBt(velocity));
            // Bullet does not move a sleeping body, so without waking it the new velocity would
            // have no effect.
            b->activate(true);
        }
        return;
    }
    pendingVelocity_ = velocity;
}

Vector3 Rigidbody::AngularVelocity() const {
    if (btRigidBody* b = BulletBody(*this)) {
        return FromBt(b->getAngularVelocity());
    }
    return pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (btRigidBody* b = BulletBody(*this)) {
        if (!isKinematic_) {
            b->setAngularVelocity(ToBt(velocity));
            b->activate(true);
        }
        return;
    }
    pendingAngularVelocity_ = velocity;
}

Vector3 Rigidbody::PointVelocity(Vector3 worldPoint) const {
    if (btRigidBody* b = BulletBody(*this)) {
        // Bullet expects the offset from the centre of mass in world axes and returns v + ω × r. A
        // spin of 2 rad/s about y adds 6 m/s along -z at a point 3 m along +x.
        return FromBt(b->getVelocityInLocalPoint(ToBt(worldPoint) - b->getCenterOfMassPosition()));
    }
    return pendingVelocity_;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    btRigidBody* b = BulletBody(*this);
    if (!b || isKinematic_) {
        return;
    }
    btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            b->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides by mass, so multiplying first cancels it: 3 m/s² on 1000 kg is
            // applied as 3000 N. VelocityChange does the same with an impulse.
            b->applyCentralForce(f * mass_);
            break;
        case ForceMode::Impulse:
            b->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            b->applyCentralImpulse(f * mass_);
            break;
    }
    b->activate(true);
}

void Rigidbody::AddRelativeForce(Vector3 localForce, ForceMode mode) {
    // The direction is turned to world axes at the time of the call, so a later turn of the object
    // does not redirect the force.
    AddForce(Owner().GetTransform().TransformDirection(localForce), mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
    btRigidBody* b = BulletBody(*this);
    if (!b || isKinematic_) {
        return;
    }
    // The lever arm runs from the centre of mass, not the object's origin. A force of 10 N along z
    // applied 2 m along x also gives a torque of 20 N·m about -y.
    btVector3 rel = ToBt(worldPoint) - b->getCenterOfMassPosition();
    btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            b->applyForce(f, rel);
            break;
        case ForceMode::Acceleration:
            // Only the mass is cancelled here; the spin an off-centre push causes still depends on
            // the body's inertia.
            b->applyForce(f * mass_, rel);
            break;
        case ForceMode::Impulse:
            b->applyImpulse(f, rel);
            break;
        case ForceMode::VelocityChange:
            b->applyImpulse(f * mass_, rel);
            break;
    }
    b->activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    btRigidBody* b = BulletBody(*this);
    if (!b || isKinematic_) {
        return;
    }
    btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            b->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // Torque is inertia times angular acceleration, so the inverse world tensor is
            // inverted back: 3 rad/s² about an axis with inertia 4 needs 12 N·m.
            b->applyTorque(b->getInvInertiaTensorWorld().inverse() * t);
            break;
        case ForceMode::Impulse:
            b->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            // setAngularVelocity does not apply the angular factor as applyTorqueImpulse does, so
            // it is multiplied in here; an axis with factor 0 gains no spin.
            b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor());
            break;
    }
    b->activate(true);
}

void Rigidbody::MovePosition(Vector3 position) {
    physics_detail::BodyState& s = physics_detail::Access::State(*this);
    // The first call of a pending move fills in the current rotation, so moving by position alone
    // does not turn the body. If MoveRotation came first, its target is kept and both apply
    // together.
    if (!s.movePending) {
        s.moveRotation = Owner().GetTransform().Rotation();
    }
    s.movePosition = position;
    s.movePending = true;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    physics_detail::BodyState& s = physics_detail::Access::State(*this);
    // Mirrors MovePosition: the current position is taken only when no move is pending, so the
    // order of the two calls does not matter.
    if (!s.movePending) {
        s.movePosition = Owner().GetTransform().Position();
    }
    s.moveRotation = rotation.Normalized();
    s.movePending = true;
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* b = BulletBody(*this);
    // A kinematic body, or one without a Bullet body, counts as not sleeping.
    return b && !isKinematic_ && !b->isActive();
}

void Rigidbody::WakeUp() {
    if (btRigidBody* b = BulletBody(*this)) {
        b->activate(true);
    }
}

void Rigidbody::Sleep() {
    btRigidBody* b = BulletBody(*this);
    if (b && !isKinematic_) {
        // Velocities are cleared first, since Bullet keeps them through sleep and the body would
        // resume its old motion on waking.
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->setActivationState(ISLAND_SLEEPING);
    }
}

bool Rigidbody::IsInWorld() const {
    return state_ && state_->registered;
}

}  // namespace engine
