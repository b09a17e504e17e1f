/*
 * Turns a component's stored pedal and steering inputs into forces on a Bullet raycast vehicle,
 * through a hook that the physics world calls around each step. Before a step the hook rebuilds
 * the Bullet vehicle if its chassis changed, sets engine force, brake and steering per wheel, then
 * lets Bullet cast the wheel rays and push the chassis. After the step it moves the wheel models
 * to the simulated poses. The holding, engine braking and brake values a step leaves in its owner
 * are also what a towed vehicle reads to slow alike. The hook is attached in OnEnable and removed
 * in OnDisable.
 */
#include "engine/vehicles/VehicleController.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <algorithm>
#include <cmath>

#include "engine/core/FrameOrder.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/CollisionRules.h"
#include "engine/physics/internal/PhysicsState.h"
#include "engine/physics/internal/RayQuery.h"

namespace engine {

using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {

constexpr float kDegToRad = SIMD_PI / 180.0f;

// Wheel rays: the nearest solid the chassis may stand on. Not the chassis, not bodies of
// the vehicle's own children (what it carries), not a body joined to it (its trailer),
// nothing on a layer the chassis ignores. Triggers are not in the simulation at all.
class WheelRaycaster : public btVehicleRaycaster {
public:
    // Keeps references only, so the world, chassis and vehicle object must outlive it; Build makes
    // a new one when the chassis body changes.
    WheelRaycaster(const PhysicsWorld::State& world, btRigidBody& chassis,
                   const SceneObject& vehicle)
        : world_(world), chassis_(chassis), vehicle_(vehicle) {}

    // Bullet takes a null result as a wheel in the air and any other pointer as ground contact, so
    // the result fields are filled in only on the way to a non-null return.
    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override {
        physics_detail::RayHit hit;
        // The filter judges whole objects, with a negative child index, by MayStandOn; calls for a
        // child shape pass straight through.
        bool found = physics_detail::CastRay(
            *world_.dynamics, from, to, physics_detail::kGroupMoving,
            physics_detail::kGroupStatic | physics_detail::kGroupMoving,
            [this](const btCollisionObject* o, int child) { return child >= 0 || MayStandOn(o); },
            hit);
        if (!found) {
            return nullptr;
        }
        btRigidBody* body = const_cast<btRigidBody*>(btRigidBody::upcast(hit.object));
        if (!body) {
            return nullptr;
        }
        result.m_hitPointInWorld = hit.point;
        result.m_hitNormalInWorld = hit.normal.normalized();
        result.m_distFraction = hit.fraction;
        return body;
    }

    // The cheap rejections come first, and the layer rules are asked last, for bodies that are
    // neither carried by the vehicle nor joined to it.
    bool MayStandOn(const btCollisionObject* o) const {
        if (o == &chassis_ || !o->hasContactResponse()) {
            return false;
        }
        if (physics_detail::BodyState* b = physics_detail::BodyOf(o)) {
            if (b->owner->Owner().IsChildOf(vehicle_)) {
                return false;
            }
        }
        // The chassis may be either end of a joint, so both bodies are compared with the one that
        // was hit.
        for (int i = 0; i < chassis_.getNumConstraintRefs(); ++i) {
            const btTypedConstraint* c = chassis_.getConstraintRef(i);
            if (&c->getRigidBodyA() == o || &c->getRigidBodyB() == o) {
                return false;
            }
        }
        return physics_detail::SimulationPairAllowed(world_, &chassis_, o);
    }

private:
    const PhysicsWorld::State& world_;
    btRigidBody& chassis_;
    const SceneObject& vehicle_;
};

}  // namespace

struct VehicleController::Impl : PhysicsWorld::StepHook {
    explicit Impl(VehicleController& o) : owner(o) {}
    ~Impl() override { Detach(); }

    void BeforeStep(float step) override;
    void AfterStep(float step) override;
    // Clearing the world pointer here keeps a later Detach from unhooking itself from a world that
    // is gone.
    void WorldDestroyed() override {
        vehicle.reset();
        raycaster.reset();
        world = nullptr;
    }

    void Attach(PhysicsWorld& w) {
        world = &w;
        w.AddStepHook(*this);
    }
    void Detach() {
        if (world) {
            world->RemoveStepHook(*this);
            world = nullptr;
        }
        // The vehicle holds a raw pointer to the raycaster, so it goes first.
        vehicle.reset();
        raycaster.reset();
        chassis = nullptr;
    }
    // Makes the Bullet vehicle for the chassis as it is now; false when there is no chassis.
    bool Build();

    VehicleController& owner;
    PhysicsWorld* world = nullptr;
    btRigidBody* chassis = nullptr;
    Vector3 builtCom;
    std::size_t builtWheels = 0;
    btRaycastVehicle::btVehicleTuning tuning;
    std::unique_ptr<WheelRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
    std::vector<Quaternion> visualBase;  // each visual's rotation relative to its wheel
    btVector3 holdAnchor{0, 0, 0};       // where the chassis stood when the hold began
    bool holdAnchored = false;
};

// Reuses the vehicle while the body, its centre of mass and the wheel count are unchanged.
// Suspension, friction and wheel position or radius are copied into Bullet only here, so changing
// those fields on a built vehicle has no effect until the next rebuild; forces, brakes and
// steering are read every step.
bool VehicleController::Impl::Build() {
    Rigidbody* body = owner.Body();
    btRigidBody* bt = body ? physics_detail::BulletBody(*body) : nullptr;
    physics_detail::BodyState* state = body ? physics_detail::Access::Find(*body) : nullptr;
    if (!bt || !state) {
        vehicle.reset();
        chassis = nullptr;
        return false;
    }
    if (vehicle && chassis == bt && builtCom == state->com && builtWheels == owner.wheels.size()) {
        return true;
    }
    chassis = bt;
    builtCom = state->com;
    builtWheels = owner.wheels.size();
    raycaster = std::make_unique<WheelRaycaster>(world->Internals(), *bt, owner.Owner());
    vehicle = std::make_unique<btRaycastVehicle>(tuning, bt, raycaster.get());
    // Right, up and forward are the engine's X, Y and Z; the axle points left so that the
    // wheel frames Bullet builds are proper rotations with +Z forward.
    vehicle->setCoordinateSystem(0, 1, 2);
    const Transform& t = owner.Owner().GetTransform();
    Vector3 scale = t.LossyScale();
    Quaternion chassisRot = t.Rotation();
    visualBase.clear();
    float mass = std::max(body->Mass(), 1.0f);
    for (const VehicleWheel& w : owner.wheels) {
        // Bullet measures from the body's origin, which is its centre of mass, so the scaled wheel
        // position is shifted by it: at height 0.5 with scale 2 and the centre at 0.4, the wheel
        // is attached at 0.6.
        Vector3 cs = Vector3::Scale(scale, w.position) - state->com;
        btWheelInfo& info =
            vehicle->addWheel(ToBt(cs), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                              w.suspensionRestLength, w.radius, tuning, w.steer != 0);
        info.m_suspensionStiffness = owner.suspensionStiffness;
        info.m_wheelsDampingCompression = owner.dampingCompression;
        info.m_wheelsDampingRelaxation = owner.dampingRelaxation;
        info.m_frictionSlip = owner.frictionSlip;
        info.m_rollInfluence = owner.rollInfluence;
        // Bullet wants centimetres here: 0.3 m becomes 30.
        info.m_maxSuspensionTravelCm = owner.maxSuspensionTravel * 100.0f;
        // Caps each wheel's spring at twenty times the chassis weight, 196200 N for 1000 kg.
        info.m_maxSuspensionForce = mass * 9.81f * 20.0f;
        // A chassis that is kinematic from the start casts no rays, so its wheel models are placed
        // by this length.
        info.m_raycastInfo.m_suspensionLength = w.suspensionRestLength;
        Quaternion base;
        if (SceneObject* v = w.visual.Get()) {
            base = (chassisRot.Inverse() * v->GetTransform().Rotation()).Normalized();
        }
        // Wheels without a model get an entry too, which keeps the list in step with the wheel
        // indices.
        visualBase.push_back(base);
    }
    return true;
}

// Works in a fixed order: pedals to drive and brake ratios, ratios to newtons per wheel, the
// standstill hold, and last Bullet's own update, which consumes what was set before it.
void VehicleController::Impl::BeforeStep(float step) {
    if (!owner.IsActiveAndEnabled() || !Build()) {
        return;
    }
    Rigidbody& body = *owner.Body();
    const int count = vehicle->getNumWheels();
    // Zeroing the forces keeps the last driven step's values from acting when the chassis becomes
    // dynamic again.
    if (body.IsKinematic()) {
        for (int i = 0; i < count; ++i) {
            vehicle->applyEngineForce(0, i);
            vehicle->setBrake(0, i);
        }
        return;
    }
    chassis->activate(true);  // a vehicle never sleeps: its wheels hold it up

    int motors = 0, braked = 0, handbraked = 0;
    for (const VehicleWheel& w : owner.wheels) {
        motors += w.motor ? 1 : 0;
        braked += w.brake ? 1 : 0;
        handbraked += w.handbrake ? 1 : 0;
    }
    const float fwd = owner.ForwardSpeed();
    float drive = 0, brake = 0, handbrake = 0, parking = 0, steerTarget = 0;
    float engineBrakeDecel = 0;  // m/s² this step
    bool hold = false;
    VehicleController* tower = owner.towedBy.Get();
    // A trailer parks when its tower has no control, even if its own control is on. The steering
    // target stays 0 here, so the wheels straighten.
    if (!owner.controlEnabled_ || (tower && !tower->controlEnabled_)) {
        parking = owner.parkingBrake;
    } else {
        float t = std::clamp(owner.throttle_, 0.0f, 1.0f);
        float b = std::clamp(owner.brake_, 0.0f, 1.0f);
        handbrake = std::clamp(owner.handbrake_, 0.0f, 1.0f);
        steerTarget = std::clamp(owner.steer_, -1.0f, 1.0f) * owner.maxSteerAngle;
        if (owner.autoReverse) {
            const float still = 1.0f;  // km/h
            // A pedal braking a roll is remembered until it is let go; once the roll has
            // stopped it holds the vehicle for reverseDelay before driving the other way.
            if ((t > 0 && fwd < -still) || (b > 0 && t == 0 && fwd > still)) {
                owner.pedalThroughStop_ = t > 0 ? 1 : -1;
                owner.stoodFor_ = 0;
            } else if ((owner.pedalThroughStop_ > 0 && t == 0) ||
                       (owner.pedalThroughStop_ < 0 && (b == 0 || t > 0))) {
                owner.pedalThroughStop_ = 0;
            }
            // The clock advances only while a pedal is remembered and the speed is within 1 km/h
            // of zero. With throttle held from a backward roll, a delay of 1 s and steps of 0.02
            // s, the brake holds for about 50 steps and then the throttle drives. The pedal stays
            // remembered but the time is used up, so the hold does not start again unless the
            // vehicle once more rolls against the pedal.
            const bool heldThrough = owner.pedalThroughStop_ != 0 && std::fabs(fwd) <= still &&
                                     (owner.stoodFor_ += step) < std::max(owner.reverseDelay, 0.0f);
            if (heldThrough) {
                brake = std::max(t, b);
            } else {
                // Throttle against a backward roll faster than 1 km/h brakes; otherwise it drives.
                if (t > 0) {
                    (fwd < -still ? brake : drive) = t;
                }
                // The brake pedal reverses only with the throttle released. With both pressed at
                // or below 1 km/h forwards, it adds nothing.
                if (b > 0) {
                    if (fwd > still) {
                        brake = std::max(brake, b);
                    } else if (t == 0) {
                        drive = -b;
                    }
                }
            }
        } else {
            drive = t;
            brake = b;
        }
        // Ease off towards the speed limits instead of cutting the motor dead.
        if (drive > 0) {
            // The last 2 km/h fade the motor out: with a limit of 40, full drive is halved at 39
            // and gone at 40.
            drive *= std::clamp((owner.maxSpeed - fwd) / 2.0f, 0.0f, 1.0f);
        } else if (drive < 0) {
            drive *= std::clamp((owner.maxReverseSpeed + fwd) / 2.0f, 0.0f, 1.0f);
        }
        // The tower's values are those its latest BeforeStep left. Its brake is taken as a ratio,
        // so each vehicle applies it to its own brakeForce.
        if (tower) {
            brake = std::max(brake, tower->brakeRatio_);
            handbrake = std::max(handbrake, std::clamp(tower->handbrake_, 0.0f, 1.0f));
            // The same slowing as the tower's, so the trailer neither pushes nor drags it.
            hold = tower->holding_;
            engineBrakeDecel = tower->engineBraking_ ? tower->engineBraking : 0.0f;
        } else if (motors > 0 && drive == 0 && brake == 0) {
            hold = owner.holdBelow > 0 && std::fabs(fwd) < owner.holdBelow;
            engineBrakeDecel = hold ? 0.0f : std::max(owner.engineBraking, 0.0f);
        }
    }
    owner.holding_ = hold;
    owner.engineBraking_ = engineBrakeDecel > 0;

    if (owner.steerSpeed > 0) {
        // At 90 degrees per second and a step of 0.02 s, the wheels turn by at most 1.8 degrees.
        float maxTurn = owner.steerSpeed * step;
        owner.steerAngle_ += std::clamp(steerTarget - owner.steerAngle_, -maxTurn, maxTurn);
    } else {
        owner.steerAngle_ = steerTarget;
    }

    // Engine braking slows by its rate on a downhill too: what the slope adds is taken off.
    float engineBrakeNewtons = 0;
    if (engineBrakeDecel > 0) {
        // Gravity along the direction of travel; the sign flips when rolling backwards. On a slope
        // adding 1 m/s², a rate of 2 needs 3 m/s² of braking, 3000 N for 1000 kg. Uphill the value
        // is negative and is dropped below.
        const float downhill =
            Vector3::Dot(Physics::Gravity(), owner.Owner().GetTransform().Forward()) *
            (fwd >= 0 ? 1.0f : -1.0f);
        engineBrakeNewtons = (engineBrakeDecel + std::max(downhill, 0.0f)) * body.Mass();
    }
    const bool coasting = drive == 0 && brake == 0 && handbrake == 0;
    owner.brakeRatio_ = parking > 0 ? 1.0f : brake;
    // One braked wheel's share: full brake of 10000 N over four wheels gives 2500 N each. With no
    // braked wheels the division is skipped.
    owner.appliedBrake_ = braked ? brake * owner.brakeForce / static_cast<float>(braked) : 0.0f;
    for (int i = 0; i < count; ++i) {
        const VehicleWheel& w = owner.wheels[static_cast<std::size_t>(i)];
        // Parking, holding, rolling resistance and engine braking are spread over all wheels,
        // whatever their brake flags say.
        float newtons = parking / static_cast<float>(count);
        if (w.brake) {
            newtons += owner.appliedBrake_;
        }
        if (w.handbrake && handbraked) {
            newtons += handbrake * owner.handbrakeForce / static_cast<float>(handbraked);
        }
        if (coasting && parking == 0) {
            newtons += owner.rollingResistance / static_cast<float>(count);
        }
        if (hold) {
            newtons += owner.parkingBrake / static_cast<float>(count);
        } else if (engineBrakeDecel > 0) {
            newtons += engineBrakeNewtons / static_cast<float>(count);
        }
        // Any braking on a wheel cuts its drive. Otherwise the motor wheels share the force: 6000
        // N over two gives 3000 N each at full throttle.
        float engine = (w.motor && motors && newtons == 0)
                           ? drive * owner.motorForce / static_cast<float>(motors)
                           : 0.0f;
        // Bullet brakes only wheels without drive, and reads the brake as an impulse per step.
        vehicle->applyEngineForce(engine, i);
        // 2500 N over a step of 0.02 s is an impulse of 50.
        vehicle->setBrake(engine != 0 ? 0.0f : newtons * step, i);
        vehicle->setSteeringValue(owner.steerAngle_ * w.steer * kDegToRad, i);
    }
    // Ground contact comes from the rays of the previous update, since this step's are cast at the
    // end.
    const bool standing = (hold || (parking > 0 && std::fabs(fwd) < 1.5f)) &&
                          owner.WheelsOnGround() > 0 && chassis->getInvMass() > 0;
    if (standing) {
        // A raycast vehicle's braked wheels still creep down a slope; a held vehicle stands
        // where it stopped. The hold takes away the motion along the ground and the pull of
        // the slope and steers back to where the hold began, with no more force than the
        // parking brake has; pushed further off than a hand's breadth, it holds there instead.
        const btVector3 up = chassis->getWorldTransform().getBasis().getColumn(1);
        const btVector3 at = chassis->getWorldTransform().getOrigin();
        if (!holdAnchored) {
            holdAnchor = at;
            holdAnchored = true;
        }
        btVector3 off = at - holdAnchor;
        // Drops the part along the chassis's up axis, so the suspension can still move freely.
        off -= up * off.dot(up);
        if (off.length() > 0.15f) {
            holdAnchor = at;
            off.setZero();
        }
        const btVector3 v = chassis->getLinearVelocity();
        const btVector3 g = ToBt(Physics::Gravity());
        const btVector3 vAlong = v - up * v.dot(up);
        const btVector3 gAlong = g - up * g.dot(up);
        const float settle = 0.25f;  // seconds to take back the creep
        // The wanted change of velocity times the mass: 0.05 m off the anchor asks for 0.2 m/s
        // back, plus whatever cancels the present motion and this step's pull of gravity.
        btVector3 impulse =
            (-off * (1.0f / settle) - vAlong - gAlong * step) * (1.0f / chassis->getInvMass());
        // With 30000 N and a step of 0.02 s the limit is 600 N·s. The floor of 1 N keeps it above
        // zero, so the scaling below never divides by zero.
        const float most = std::max(owner.parkingBrake, 1.0f) * step;
        if (impulse.length() > most) {
            impulse *= most / impulse.length();
        }
        chassis->applyCentralImpulse(impulse);
    } else {
        // Forgetting the anchor makes the next hold start from wherever the vehicle stands then.
        holdAnchored = false;
    }
    // Casts the wheel rays and applies suspension, drive and brake impulses, so it must follow the
    // settings above.
    vehicle->updateVehicle(step);
}

void VehicleController::Impl::AfterStep(float) {
    if (!vehicle || !owner.IsActiveAndEnabled()) {
        return;
    }
    for (int i = 0; i < vehicle->getNumWheels(); ++i) {
        SceneObject* visual = owner.wheels[static_cast<std::size_t>(i)].visual.Get();
        if (!visual) {
            continue;
        }
        // Bullet's pose update forgets the ground contact of the last ray; keep it.
        btWheelInfo& info = vehicle->getWheelInfo(i);
        const bool contact = info.m_raycastInfo.m_isInContact;
        vehicle->updateWheelTransform(i, false);
        info.m_raycastInfo.m_isInContact = contact;
        const btTransform& wt = info.m_worldTransform;
        visual->GetTransform().SetPosition(FromBt(wt.getOrigin()));
        // The model's own offset is applied first, then the wheel's steering and spin, so a model
        // authored at an angle keeps it.
        visual->GetTransform().SetRotation(FromBt(wt.getRotation()) *
                                           visualBase[static_cast<std::size_t>(i)]);
    }
}

CROPLINE_REGISTER_COMPONENT(VehicleController)

void VehicleController::Bind(TypeBuilder<VehicleController>& t) {
    // controlEnabled is bound to the member itself; writing it that way does not clear the inputs
    // as SetControlEnabled does.
    t.Field("wheels", &VehicleController::wheels)
        .Field("motorForce", &VehicleController::motorForce)
        .Field("brakeForce", &VehicleController::brakeForce)
        .Field("handbrakeForce", &VehicleController::handbrakeForce)
        .Field("parkingBrake", &VehicleController::parkingBrake)
        .Field("rollingResistance", &VehicleController::rollingResistance)
        .Field("engineBraking", &VehicleController::engineBraking)
        .Field("holdBelow", &VehicleController::holdBelow)
        .Field("maxSteerAngle", &VehicleController::maxSteerAngle)
        .Field("steerSpeed", &VehicleController::steerSpeed)
        .Field("maxSpeed", &VehicleController::maxSpeed)
        .Field("maxReverseSpeed", &VehicleController::maxReverseSpeed)
        .Field("autoReverse", &VehicleController::autoReverse)
        .Field("reverseDelay", &VehicleController::reverseDelay)
        .Field("suspensionStiffness", &VehicleController::suspensionStiffness)
        .Field("dampingCompression", &VehicleController::dampingCompression)
        .Field("dampingRelaxation", &VehicleController::dampingRelaxation)
        .Field("maxSuspensionTravel", &VehicleController::maxSuspensionTravel)
        .Field("frictionSlip", &VehicleController::frictionSlip)
        .Field("rollInfluence", &VehicleController::rollInfluence)
        .Field("drivingCamera", &VehicleController::drivingCamera)
        .Field("towedBy", &VehicleController::towedBy)
        .Field("controlEnabled", &VehicleController::controlEnabled_)
        .Method("SetControlEnabled", &VehicleController::SetControlEnabled)
        // After the bodies it drives, which join the physics world first.
        .ExecutionOrder(engine::frame_order::kVehicleController);
}

// Constructor and destructor are defined here because the unique_ptr member needs the complete
// Impl type, which the header only declares.
VehicleController::VehicleController() = default;

VehicleController::~VehicleController() = default;

// The Impl survives disabling and is used again. Without a current physics world it stays
// unhooked, and the vehicle is not simulated.
void VehicleController::OnEnable() {
    if (!impl_) {
        impl_ = std::make_unique<Impl>(*this);
    }
    if (PhysicsWorld* w = PhysicsWorld::Current()) {
        impl_->Attach(*w);
    }
}

void VehicleController::OnDisable() {
    if (impl_) {
        impl_->Detach();
    }
}

// Values are stored as given; BeforeStep clamps them when it uses them.
void VehicleController::SetInput(float steer, float throttle, float brake, float handbrake) {
    steer_ = steer;
    throttle_ = throttle;
    brake_ = brake;
    handbrake_ = handbrake;
}

void VehicleController::SetControlEnabled(bool enabled) {
    controlEnabled_ = enabled;
    if (!enabled) {
        // Otherwise the old pedals would act again as soon as control came back.
        SetInput(0, 0, 0, 0);
    }
}

Rigidbody* VehicleController::Body() const {
    return Owner().GetComponent<Rigidbody>();
}

// Uses the whole velocity, sideways and vertical motion included; 10 m/s gives 36.
float VehicleController::CurrentSpeed() const {
    Rigidbody* body = Body();
    return body ? body->Velocity().Length() * 3.6f : 0.0f;
}

float VehicleController::ForwardSpeed() const {
    Rigidbody* body = Body();
    if (!body) {
        return 0.0f;
    }
    return Vector3::Dot(body->Velocity(), Owner().GetTransform().Forward()) * 3.6f;
}

int VehicleController::WheelsOnGround() const {
    int n = 0;
    for (int i = 0; i < static_cast<int>(wheels.size()); ++i) {
        n += IsWheelOnGround(i) ? 1 : 0;
    }
    return n;
}

// Reports the contact of the last ray cast, and false for a bad index or before the Bullet vehicle
// is built.
bool VehicleController::IsWheelOnGround(int wheel) const {
    if (!impl_ || !impl_->vehicle || wheel < 0 || wheel >= impl_->vehicle->getNumWheels()) {
        return false;
    }
    return impl_->vehicle->getWheelInfo(wheel).m_raycastInfo.m_isInContact;
}

}  // namespace engine
