#pragma once

// The Bullet side of the physics layer. Only .cpp files of engine/physics and engine/vehicles
// include this header; no public header may, so game code never sees a Bullet type.

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/ContactReporter.h"

namespace engine::physics_detail {

inline btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
            static_cast<float>(q.w())};
}
inline btTransform MakeTransform(Vector3 p, Quaternion q) {
    return btTransform(ToBt(q), ToBt(p));
}

// What a Bullet collision object stands for: its user index holds the role, its user
// pointer the state of that role.
enum Role : int { kRoleNone = 0, kRoleStaticSolid = 1, kRoleBody = 2, kRoleProxy = 3 };

// Broadphase groups: static colliders never pair with each other.
constexpr int kGroupStatic = 1;
constexpr int kGroupMoving = 2;

struct BodyState;

struct ColliderState {
    Collider* owner = nullptr;
    std::uint64_t serial = 0;  // order of first registration: keys contact pairs
    bool registered = false;
    bool trigger = false;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh;  // the triangles of a mesh shape
    Vector3 builtScale{1, 1, 1};
    BodyState* body = nullptr;                            // the body it belongs to; null: static
    btTransform childLocal = btTransform::getIdentity();  // pose in the body frame
    std::unique_ptr<btRigidBody> solid;                   // a static solid, in the dynamics world
    std::unique_ptr<btCollisionObject> proxy;             // every collider, in the trigger space
};

struct BodyState {
    Rigidbody* owner = nullptr;
    std::uint64_t serial = 0;
    bool registered = false;
    bool inWorld = false;
    bool dirty = true;  // compound or mass to rebuild before the next step
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btSphereShape> placeholder;  // stands in while it has no solid collider
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderState*> colliders;  // attached ones, in attach order
    bool kinematic = false;                 // as last applied to Bullet
    btVector3 inertia{1, 1, 1};
    // Velocities as the step began: what a collision's approach speed is measured with.
    btVector3 preVelocity{0, 0, 0};
    btVector3 preAngularVelocity{0, 0, 0};
    Vector3 com;  // centre of mass in the object frame, scaled: body frame = object × com
    // The object's world pose as the physics last saw or wrote it: a difference is a move
    // made by script.
    Vector3 lastPosition;
    Quaternion lastRotation;
    bool movePending = false;
    Vector3 movePosition;
    Quaternion moveRotation;
};

struct JointState {
    std::unique_ptr<btTypedConstraint> constraint;
    btRigidBody* bodyA = nullptr;
    btRigidBody* bodyB = nullptr;  // null: joined to the world
    bool formed = false;
    bool registered = false;
};

// Reaches the private state of the physics components.
struct Access {
    static ColliderState& State(Collider& c);
    static BodyState& State(Rigidbody& r);
    static JointState& State(Joint& j);
    static ColliderState* Find(const Collider& c) { return c.state_.get(); }
    static BodyState* Find(const Rigidbody& r) { return r.state_.get(); }
    static void ApplyPendingVelocity(Rigidbody& r);
    static bool AutomaticCenterOfMass(const Rigidbody& r) { return r.automaticCenterOfMass_; }
    static Vector3 CenterOfMassSetting(const Rigidbody& r) { return r.centerOfMass_; }
};

ColliderState* ColliderOf(const btCollisionObject* object);  // static solids and proxies
BodyState* BodyOf(const btCollisionObject* object);
// The collider a contact point names on an object: a compound child of a body, or the
// object's own collider.
Collider* ContactCollider(const btCollisionObject* object, int childIndex);

// The Bullet body of a Rigidbody in the running world; null when it is not in one.
btRigidBody* BulletBody(const Rigidbody& body);

}  // namespace engine::physics_detail

namespace engine {

struct PhysicsWorld::State {
    State();
    ~State();

    std::unique_ptr<btOverlapFilterCallback> dynamicsFilter;
    std::unique_ptr<btOverlapFilterCallback> triggerFilter;
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics;
    // Every collider also has a proxy here, where triggers find their overlaps. Nothing is
    // simulated in it, and its static proxies are never visited per step, so a field of
    // many crop triggers costs only what the moving colliders pass near.
    std::unique_ptr<btCollisionDispatcher> triggerDispatcher;
    std::unique_ptr<btBroadphaseInterface> triggerBroadphase;
    std::unique_ptr<btCollisionWorld> triggers;

    std::vector<physics_detail::BodyState*> bodies;      // in the order they joined
    std::vector<physics_detail::ColliderState*> moving;  // colliders that belong to bodies
    std::size_t staticColliders = 0;
    std::vector<Joint*> joints;
    std::vector<StepHook*> hooks;
    // Trigger pairs whose shapes overlap after this step's update of the trigger space.
    std::vector<std::pair<physics_detail::ColliderState*, physics_detail::ColliderState*>> overlaps;
    std::array<std::uint32_t, 32> ignoredLayers{};  // bit b of entry a: layers a and b ignore
    std::uint64_t nextSerial = 1;
    std::uint64_t steps = 0;
    physics_detail::ContactReporter contacts;

    bool LayersCollide(int a, int b) const {
        if (a < 0 || a > 31 || b < 0 || b > 31) {
            return true;
        }
        return (ignoredLayers[static_cast<std::size_t>(a)] & (1u << static_cast<unsigned>(b))) == 0;
    }
};

}  // namespace engine

namespace engine::physics_detail {

// Joining and leaving the running world; each does nothing when no world runs.
void RegisterCollider(Collider& collider);
void UnregisterCollider(Collider& collider, bool exits);
void RebuildCollider(Collider& collider);  // shape, trigger flag or centre changed
void SyncCollider(Collider& collider);
void RegisterBody(Rigidbody& body);
void UnregisterBody(Rigidbody& body);
void BodySettingsChanged(Rigidbody& body);
void RegisterJoint(Joint& joint);
void UnregisterJoint(Joint& joint);
void ReformJoint(Joint& joint);
// A collider is alive for contacts while registered and not waiting to be destroyed.
bool Reporting(const Collider& collider);

}  // namespace engine::physics_detail

namespace engine::physics_detail {

// The phases of one step, in the order PhysicsWorld::FixedStep runs them.
void PrepareStep(PhysicsWorld::State& world, float step);  // transforms and settings in
void FinishStep(PhysicsWorld::State& world);               // poses out
void UpdateTriggerSpace(PhysicsWorld::State& world);       // moving proxies, `overlaps`
// Takes every component out of a world that is going away.
void DetachAll(PhysicsWorld::State& world);
// Pose of a collider's volume: its object's pose moved by its scaled centre.
btTransform ColliderPose(const Collider& collider);

}  // namespace engine::physics_detail
