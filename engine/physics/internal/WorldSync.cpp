// Keeps the Bullet side in step with the components: joining and leaving, rebuilding a
// body's shape and mass, and moving poses in and out around each simulation step.

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/internal/OverlapTest.h"
#include "engine/physics/internal/PhysicsState.h"
#include "engine/physics/internal/ShapeBuilder.h"

namespace engine::physics_detail {

// ---------------------------------------------------------------------------------------
// Access and lookups

ColliderState& Access::State(Collider& c) {
    // The state is made on first use. Its owner pointer leads back to the component, which
    // ColliderOf and ContactCollider rely on, since Bullet objects carry the state and not the
    // component.
    if (!c.state_) {
        c.state_ = std::make_unique<ColliderState>();
        c.state_->owner = &c;
    }
    return *c.state_;
}

BodyState& Access::State(Rigidbody& r) {
    if (!r.state_) {
        r.state_ = std::make_unique<BodyState>();
        r.state_->owner = &r;
    }
    return *r.state_;
}

// Unlike the other two states, this one has no owner pointer: the world's joint list holds the
// Joint components themselves.
JointState& Access::State(Joint& j) {
    if (!j.state_) {
        j.state_ = std::make_unique<JointState>();
    }
    return *j.state_;
}

// A velocity set early is kept on the component until the body exists. It is cleared even when it
// can't be applied, so a kinematic or unregistered body drops it and it does not turn up later.
void Access::ApplyPendingVelocity(Rigidbody& r) {
    BodyState* b = r.state_.get();
    if (b && b->registered && !r.isKinematic_) {
        b->body->setLinearVelocity(ToBt(r.pendingVelocity_));
        b->body->setAngularVelocity(ToBt(r.pendingAngularVelocity_));
    }
    r.pendingVelocity_ = {};
    r.pendingAngularVelocity_ = {};
}

ColliderState* ColliderOf(const btCollisionObject* object) {
    if (!object) {
        return nullptr;
    }
    // The user index must be checked before the cast: the user pointer is untyped and holds a
    // ColliderState for these two roles but a BodyState for kRoleBody.
    int role = object->getUserIndex();
    if (role == kRoleStaticSolid || role == kRoleProxy) {
        return static_cast<ColliderState*>(object->getUserPointer());
    }
    return nullptr;
}

BodyState* BodyOf(const btCollisionObject* object) {
    if (object && object->getUserIndex() == kRoleBody) {
        return static_cast<BodyState*>(object->getUserPointer());
    }
    return nullptr;
}

// Finds the component behind a contact. A static solid leads to its collider directly; a body is
// one compound, so the child's shape has to say which collider was hit, through the pointer Join
// put on it.
Collider* ContactCollider(const btCollisionObject* object, int childIndex) {
    if (ColliderState* c = ColliderOf(object)) {
        return c->owner;
    }
    BodyState* b = BodyOf(object);
    if (!b || !b->compound) {
        return nullptr;
    }
    int count = b->compound->getNumChildShapes();
    // An index outside the compound is accepted only when there is a single child, since then
    // there is no doubt. For example, -1 with one child becomes 0, but -1 with three children
    // gives null.
    if (childIndex < 0 || childIndex >= count) {
        if (count != 1) {
            return nullptr;
        }
        childIndex = 0;
    }
    auto* cs =
        static_cast<ColliderState*>(b->compound->getChildShape(childIndex)->getUserPointer());
    // The placeholder sphere of a body without solid colliders has no user pointer, so a contact
    // with it gives null.
    return cs ? cs->owner : nullptr;
}

// Null unless the body is registered. The btRigidBody outlives unregistering, so its presence
// alone doesn't mean that it takes part in the simulation.
btRigidBody* BulletBody(const Rigidbody& body) {
    BodyState* b = Access::Find(body);
    return b && b->registered ? b->body.get() : nullptr;
}

// Only the centre offset is scaled here, because the scale is already built into the shape. With
// position (5,0,0), no rotation, scale (2,1,1) and centre (1,0,0) the pose lies at (7,0,0).
btTransform ColliderPose(const Collider& c) {
    const Transform& t = c.Owner().GetTransform();
    Quaternion r = t.Rotation();
    Vector3 p = t.Position() + r * Vector3::Scale(t.LossyScale(), c.Center());
    return MakeTransform(p, r);
}

bool Reporting(const Collider& c) {
    ColliderState* s = Access::Find(c);
    if (!s || !s->registered) {
        return false;
    }
    // A component or object waiting for its deferred destroy has left already.
    for (const SceneObject* o = &c.Owner(); o; o = o->Parent()) {
        if (o->IsDestroyPending()) {
            return false;
        }
    }
    // Lookups skip components waiting for destruction: the usual single collider of its
    // type answers at once, others need the list.
    if (c.Owner().GetComponent(c.Type()) == &c) {
        return true;
    }
    for (Collider* other : c.Owner().GetComponents<Collider>()) {
        if (other == &c) {
            return true;
        }
    }
    return false;
}

namespace {

using WorldState = PhysicsWorld::State;

// Null when there is no current world. The entry points that call this then leave the Bullet side
// alone.
WorldState* Running() {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? &w->Internals() : nullptr;
}

btTransform BodyPose(const BodyState& b, Vector3 position, Quaternion rotation) {
    return MakeTransform(position + rotation * b.com, rotation);
}

// Searches from the collider's own object upwards. Bodies that aren't registered are passed over,
// so a collider under a disabled body belongs to the next registered one above, or is static when
// there is none.
Rigidbody* NearestBody(const Collider& c) {
    for (SceneObject* o = &c.Owner(); o; o = o->Parent()) {
        if (Rigidbody* r = o->GetComponent<Rigidbody>()) {
            BodyState* s = Access::Find(*r);
            if (s && s->registered) {
                return r;
            }
        }
    }
    return nullptr;
}

// Expects b.inertia and the body's orientation to be current, and runs while the body is out of
// the world, as RebuildBody arranges.
void ApplyBodySettings(WorldState& w, BodyState& b) {
    Rigidbody& r = *b.owner;
    btRigidBody& body = *b.body;
    int flags = body.getCollisionFlags();
    if (r.IsKinematic()) {
        // A zero mass makes Bullet mark the body static, so the flags are written after this call,
        // with the static bit taken out.
        body.setMassProps(0, btVector3(0, 0, 0));
        flags =
            (flags | btCollisionObject::CF_KINEMATIC_OBJECT) & ~btCollisionObject::CF_STATIC_OBJECT;
        body.setCollisionFlags(flags);
        // A kinematic body must not fall asleep, as Bullet would then stop following its pose.
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setMassProps(std::max(r.Mass(), 1e-4f), b.inertia);
        body.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // The state has to be forced: Bullet's plain setter refuses to leave DISABLE_DEACTIVATION,
        // which the body still has if it was kinematic before.
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0);
    }
    body.updateInertiaTensor();
    int bodyFlags = body.getFlags();
    if (r.UseGravity()) {
        // Adding a body to the world gives it the world's gravity unless this flag is set, so the
        // flag is needed as well as the gravity value. Bullet turns that value into a force using
        // the mass, hence the mass is set first.
        body.setFlags(bodyFlags & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(w.dynamics->getGravity());
    } else {
        body.setFlags(bodyFlags | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    body.setAngularFactor(r.FreezeRotation() ? 0.0f : 1.0f);
    // Remembers the mode that Bullet was given, so that BodySettingsChanged can tell a switch from
    // other changes.
    b.kinematic = r.IsKinematic();
}

// Rebuilds the compound shape, centre of mass and mass of a body from its solid colliders
// and puts it back in the world at its object's pose; its velocity is kept.
void RebuildBody(WorldState& w, BodyState& b) {
    Rigidbody& r = *b.owner;
    // Taking the body out first makes the world drop the pairs and contacts that were made for the
    // old shape.
    if (b.inWorld) {
        w.dynamics->removeRigidBody(b.body.get());
        b.inWorld = false;
    }
    const Transform& t = r.Owner().GetTransform();
    Vector3 pos = t.Position();
    Quaternion rot = t.Rotation();

    Vector3 com;
    // The automatic centre is the mean of the solid colliders' centres, weighted by volume and
    // measured in the object's axes. Volumes 1 at x = 0 and 3 at x = 4 give (0 + 12) / 4 = 3.
    if (Access::AutomaticCenterOfMass(r)) {
        Vector3 sum;
        float total = 0;
        for (ColliderState* cs : b.colliders) {
            if (cs->trigger || !cs->shape) {
                continue;
            }
            Vector3 local = rot.Inverse() * (FromBt(ColliderPose(*cs->owner).getOrigin()) - pos);
            // The floor keeps a shape of no volume from making the total zero, so a body with only
            // such shapes still gets their average.
            float v = std::max(ShapeVolume(*cs->shape), 1e-9f);
            sum += local * v;
            total += v;
        }
        if (total > 0) {
            com = sum / total;
        }
    } else {
        // The setting is in the object's unscaled local space, while b.com is in world units.
        com = Vector3::Scale(t.LossyScale(), Access::CenterOfMassSetting(r));
    }
    // Has to be stored before BodyPose is called, which reads it. The children are then placed
    // relative to the centre of mass and not to the object's origin.
    b.com = com;
    btTransform bodyWorld = BodyPose(b, pos, rot);
    btTransform toBody = bodyWorld.inverse();

    auto compound = std::make_unique<btCompoundShape>();
    int solid = 0;
    for (ColliderState* cs : b.colliders) {
        if (cs->trigger || !cs->shape) {
            continue;
        }
        // The placement is remembered so that PrepareStep can see when a collider has moved within
        // the body. The compound only points to the shapes; the collider states own them.
        cs->childLocal = toBody * ColliderPose(*cs->owner);
        compound->addChildShape(cs->childLocal, cs->shape.get());
        ++solid;
    }
    // Bullet needs a shape even for a body without solid colliders. The small sphere serves as
    // one, and the flag set further down keeps it from pushing anything.
    if (solid == 0) {
        if (!b.placeholder) {
            b.placeholder = std::make_unique<btSphereShape>(0.05f);
        }
        compound->addChildShape(btTransform::getIdentity(), b.placeholder.get());
    }
    // A mass of zero would make Bullet treat the body as immovable, so zero and negative values
    // are raised to a tiny one.
    float mass = std::max(r.Mass(), 1e-4f);
    btVector3 inertia(0.1f * mass, 0.1f * mass, 0.1f * mass);  // a ball of radius 0.5
    if (solid > 0) {
        compound->calculateLocalInertia(mass, inertia);
    }
    b.inertia = inertia;
    // The btRigidBody is made once and then reused with new shapes. That is how the velocity
    // survives a rebuild, and how constraints that refer to the body stay attached to the same
    // object.
    if (!b.body) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserIndex(kRoleBody);
        b.body->setUserPointer(&b);
        b.body->setSleepingThresholds(0.05f, 0.05f);
    } else {
        // The body must be given the new compound before b.compound is replaced below, since that
        // assignment destroys the old one.
        b.body->setCollisionShape(compound.get());
    }
    b.compound = std::move(compound);
    int flags = b.body->getCollisionFlags();
    b.body->setCollisionFlags(solid == 0 ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE
                                         : flags & ~btCollisionObject::CF_NO_CONTACT_RESPONSE);
    b.body->setCenterOfMassTransform(bodyWorld);
    // The settings come before adding, because Bullet looks at the static, kinematic and gravity
    // flags when a body enters the world.
    ApplyBodySettings(w, b);
    w.dynamics->addRigidBody(b.body.get(), kGroupMoving, kGroupStatic | kGroupMoving);
    b.inWorld = true;
    // Recording the pose just used keeps the next PrepareStep from taking it for a move made by
    // hand.
    b.lastPosition = pos;
    b.lastRotation = rot;
    b.dirty = false;
}

// Builds the shape, a proxy in the trigger world and, for a solid collider, its part in the
// dynamics world. Expects a state that has never joined or has been through Leave. It doesn't
// touch s.registered; callers look at s.proxy to learn whether it worked.
void Join(WorldState& w, ColliderState& s) {
    Collider& c = *s.owner;
    Rigidbody* body = NearestBody(c);
    Vector3 scale = c.Owner().GetTransform().LossyScale();
    std::string problem;
    // The value is kept as it was at joining, so that Leave undoes what was done here even if the
    // component's setting has changed since.
    s.trigger = c.IsTrigger();
    s.mesh.reset();
    s.shape = BuildShape(c.Shape(), scale, body != nullptr, s.mesh, problem);
    if (!problem.empty()) {
        std::string text = c.Owner().Path() + ": " + c.Type().name + ": " + problem;
        if (s.shape) {
            Log::Warning(text);
        } else {
            Log::Error(text);
        }
    }
    // Returning before the proxy is made is the sign of failure that the callers test for.
    if (!s.shape) {
        return;
    }
    s.builtScale = scale;
    // ContactCollider reads this pointer from the compound's child to find the collider.
    s.shape->setUserPointer(&s);
    s.proxy = std::make_unique<btCollisionObject>();
    s.proxy->setCollisionShape(s.shape.get());
    s.proxy->setUserIndex(kRoleProxy);
    s.proxy->setUserPointer(&s);
    s.proxy->setWorldTransform(ColliderPose(c));
    if (body) {
        BodyState& b = Access::State(*body);
        s.body = &b;
        // The collider must be in the body's list before the rebuild below, which makes the
        // compound from that list.
        b.colliders.push_back(&s);
        w.moving.push_back(&s);
        s.proxy->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // Bullet skips a pair when both objects are inactive. Keeping the moving proxies awake
        // means that their pairs with sleeping static proxies are still tested.
        s.proxy->forceActivationState(DISABLE_DEACTIVATION);
        w.triggers->addCollisionObject(s.proxy.get(), kGroupMoving, kGroupStatic | kGroupMoving);
        // Triggers are left out of the compound, so the body has no need to change for one.
        if (!s.trigger) {
            RebuildBody(w, b);
        }
        return;
    }
    s.proxy->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                               btCollisionObject::CF_NO_CONTACT_RESPONSE);
    w.triggers->addCollisionObject(s.proxy.get(), kGroupStatic, kGroupMoving);
    s.proxy->forceActivationState(ISLAND_SLEEPING);
    // A solid collider without a body becomes a rigid body of mass zero, which Bullet treats as
    // static. It meets only moving objects; static ones are not tested against each other.
    if (!s.trigger) {
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, s.shape.get());
        s.solid = std::make_unique<btRigidBody>(info);
        s.solid->setUserIndex(kRoleStaticSolid);
        s.solid->setUserPointer(&s);
        s.solid->setWorldTransform(ColliderPose(c));
        w.dynamics->addRigidBody(s.solid.get(), kGroupStatic, kGroupMoving);
        s.solid->forceActivationState(ISLAND_SLEEPING);
    }
    // Counts the joined colliders that have no body. Leave counts down by the same test.
    ++w.staticColliders;
}

// Undoes Join, and skips the parts that were not made. The registered flag is left to the caller,
// since RebuildCollider and the body functions use this to move a collider that stays registered.
void Leave(WorldState& w, ColliderState& s) {
    if (s.proxy) {
        w.triggers->removeCollisionObject(s.proxy.get());
        s.proxy.reset();
        // Relies on s.body still being set for a collider on a body, so this must come before the
        // pointer is cleared below.
        if (!s.body) {
            --w.staticColliders;
        }
    }
    if (s.solid) {
        w.dynamics->removeRigidBody(s.solid.get());
        s.solid.reset();
    }
    if (BodyState* b = s.body) {
        std::erase(b->colliders, &s);
        std::erase(w.moving, &s);
        s.body = nullptr;
        // The collider is off the list by now, so the rebuilt compound no longer includes it. An
        // unregistered body is not rebuilt, as that would put it back in the world.
        if (!s.trigger && b->registered) {
            RebuildBody(w, *b);
        }
    }
    // The shape goes only after the rebuild, because the old compound points to it until then. The
    // mesh goes last, as a Bullet mesh shape refers to its triangles without owning them.
    s.shape.reset();
    s.mesh.reset();
}

// The world must let go of the constraint before it is destroyed. The joint stays registered, so
// TryForm can make it anew.
void Unform(WorldState& w, JointState& j) {
    if (j.formed) {
        w.dynamics->removeConstraint(j.constraint.get());
        j.constraint.reset();
        j.formed = false;
        j.bodyA = nullptr;
        j.bodyB = nullptr;
    }
}

// Makes the constraint if it can, and otherwise returns quietly. PrepareStep calls this for the
// registered joints before each step, so one whose bodies register later forms by itself.
void TryForm(WorldState& w, Joint& joint) {
    JointState& st = Access::State(joint);
    if (st.formed) {
        return;
    }
    Rigidbody* ra = joint.Owner().GetComponent<Rigidbody>();
    BodyState* a = ra ? Access::Find(*ra) : nullptr;
    if (!a || !a->registered) {
        return;
    }
    Rigidbody* rb = joint.connectedBody.Get();
    BodyState* b = nullptr;
    // Without a connected body the joint holds to the world. If one is named but not yet
    // registered the joint waits, and isn't tied to the world in the meantime.
    if (rb) {
        if (rb == ra) {
            return;
        }
        b = Access::Find(*rb);
        if (!b || !b->registered) {
            return;
        }
    }
    const Transform& ta = joint.Owner().GetTransform();
    Quaternion frameRot = ta.Rotation();
    if (joint.kind == JointKind::Hinge) {
        Vector3 axis = joint.axis.Normalized();
        // An axis too short to give a direction falls back to x.
        if (axis.SquaredLength() < 1e-8f) {
            axis = {1, 0, 0};
        }
        // Bullet's hinge turns about the z axis of its frame, so the frame is rotated to bring z
        // onto the wanted axis. For the axis (1,0,0) this is a quarter turn about y.
        btVector3 from(0, 0, 1), to(axis.x, axis.y, axis.z);
        btQuaternion arc = shortestArcQuatNormalize2(from, to);
        frameRot = frameRot * FromBt(arc);
    }
    Vector3 posA = ta.TransformPoint(joint.anchor);
    // By default both anchors are the same point, so the joint keeps the present placement. A
    // connected anchor set by hand is in the other object's local space, or in world space when
    // there is no other body.
    Vector3 posB = posA;
    if (rb && !joint.autoConfigureConnectedAnchor) {
        posB = rb->Owner().GetTransform().TransformPoint(joint.connectedAnchor);
    } else if (!rb && !joint.autoConfigureConnectedAnchor) {
        posB = joint.connectedAnchor;
    }
    // The frames are relative to the Bullet bodies, whose origins are at their centres of mass, so
    // the bodies' own transforms are used and not those of the objects. The fixed body sits at the
    // world origin, so its frame is the world pose itself.
    btTransform frameA = a->body->getWorldTransform().inverse() * MakeTransform(posA, frameRot);
    btTransform worldB = MakeTransform(posB, frameRot);
    btRigidBody& bodyB = b ? *b->body : btTypedConstraint::getFixedBody();
    btTransform frameB = b ? b->body->getWorldTransform().inverse() * worldB : worldB;

    std::unique_ptr<btTypedConstraint> c;
    constexpr float kDeg = SIMD_PI / 180.0f;
    if (joint.kind == JointKind::Hinge) {
        auto hinge = std::make_unique<btHingeConstraint>(*a->body, bodyB, frameA, frameB, false);
        if (joint.useLimits) {
            hinge->setLimit(joint.lowerAngle * kDeg, joint.upperAngle * kDeg);
        }
        c = std::move(hinge);
    } else {
        // With this constraint equal limits lock an axis. The linear axes are locked at zero, and
        // the angular ones too unless the joint is a ball, which makes any other kind reaching
        // this branch rigid.
        auto six = std::make_unique<btGeneric6DofSpring2Constraint>(*a->body, bodyB, frameA, frameB,
                                                                    RO_XZY);
        six->setLinearLowerLimit(btVector3(0, 0, 0));
        six->setLinearUpperLimit(btVector3(0, 0, 0));
        btVector3 lo(0, 0, 0), hi(0, 0, 0);
        if (joint.kind == JointKind::Ball) {
            const float limits[3] = {joint.angularLimit.x, joint.angularLimit.y,
                                     joint.angularLimit.z};
            for (int i = 0; i < 3; ++i) {
                // The sign of a limit is ignored: 30 and -30 both allow -30 to 30 degrees, about
                // 0.52 radians each way. From 180 upwards the axis is left free.
                float l = std::fabs(limits[i]);
                if (l >= 180.0f) {
                    lo[i] = 1;
                    hi[i] = -1;  // lower above upper: free
                } else {
                    lo[i] = -l * kDeg;
                    hi[i] = l * kDeg;
                }
            }
        }
        six->setAngularLowerLimit(lo);
        six->setAngularUpperLimit(hi);
        c = std::move(six);
    }
    // Bullet's argument says whether to switch collisions between the two bodies off, hence the
    // negation.
    w.dynamics->addConstraint(c.get(), !joint.enableCollision);
    st.constraint = std::move(c);
    st.bodyA = a->body.get();
    // Null stands for the world, so UnformJointsOf never matches the shared fixed body.
    st.bodyB = b ? b->body.get() : nullptr;
    st.formed = true;
}

// Must run before a body is taken out of the world, as the constraints refer to it. The joints
// stay registered and form again when the body returns.
void UnformJointsOf(WorldState& w, const btRigidBody* body) {
    for (Joint* j : w.joints) {
        JointState& st = Access::State(*j);
        if (st.formed && (st.bodyA == body || st.bodyB == body)) {
            Unform(w, st);
        }
    }
}

bool Differs(const btTransform& a, const btTransform& b) {
    // The distance is compared squared, so 1e-10 means 1e-5 units. The inner absolute value is
    // there because q and -q are the same rotation: their dot product is -1, yet they must not
    // count as different.
    return (a.getOrigin() - b.getOrigin()).length2() > 1e-10f ||
           std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1.0f) > 1e-7f;
}

int Depth(const SceneObject& o) {
    int d = 0;
    for (const SceneObject* p = o.Parent(); p; p = p->Parent()) {
        ++d;
    }
    return d;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Joining and leaving

void RegisterCollider(Collider& c) {
    WorldState* w = Running();
    if (!w) {
        return;
    }
    ColliderState& s = Access::State(c);
    if (s.registered) {
        return;
    }
    // Zero means that no number was given yet. The number is kept when the collider leaves and
    // registers again.
    if (s.serial == 0) {
        s.serial = w->nextSerial++;
    }
    Join(*w, s);
    // A collider without a usable shape stays unregistered, and RebuildCollider can try it again
    // later.
    s.registered = s.proxy != nullptr;
}

void UnregisterCollider(Collider& c, bool exits) {
    ColliderState* s = Access::Find(c);
    if (!s || !s->registered) {
        return;
    }
    WorldState* w = Running();
    // The flag drops first, so Reporting already answers false while the contacts are being told.
    // They are told before Leave, while the shape and proxy still exist.
    s->registered = false;
    if (w) {
        w->contacts.ColliderRemoved(c, exits);
        Leave(*w, *s);
    }
}

void RebuildCollider(Collider& c) {
    ColliderState* s = Access::Find(c);
    WorldState* w = Running();
    if (!w) {
        return;
    }
    if (!s || !s->registered) {
        // An enabled collider whose volume was unusable joins once it is usable.
        if (c.IsActiveAndEnabled() && c.Owner().ActiveInHierarchy()) {
            RegisterCollider(c);
        }
        return;
    }
    // The same collider with a new volume: its pairs stay, the next step decides them again.
    Leave(*w, *s);
    Join(*w, *s);
    // The new volume may be unusable. Only then are the collider's contacts ended, because for a
    // successful rebuild it never stopped being registered.
    if (!s->proxy) {
        s->registered = false;
        w->contacts.ColliderRemoved(c, true);
    }
}

void SyncCollider(Collider& c) {
    ColliderState* s = Access::Find(c);
    WorldState* w = Running();
    if (!s || !s->registered || !w) {
        return;
    }
    if (s->body) {
        return;  // follows its body every step
    }
    // The scale is part of the shape, so a new scale needs a new shape, while a new pose can be
    // written to the existing objects.
    if (c.Owner().GetTransform().LossyScale() != s->builtScale) {
        RebuildCollider(c);
        return;
    }
    btTransform pose = ColliderPose(c);
    s->proxy->setWorldTransform(pose);
    // Setting a transform leaves the broadphase bounds where they were, so they are refreshed
    // here, in each of the two worlds the collider is in.
    w->triggers->updateSingleAabb(s->proxy.get());
    if (s->solid) {
        s->solid->setWorldTransform(pose);
        w->dynamics->updateSingleAabb(s->solid.get());
    }
}

void RegisterBody(Rigidbody& r) {
    WorldState* w = Running();
    if (!w) {
        return;
    }
    BodyState& b = Access::State(r);
    if (b.registered) {
        return;
    }
    if (b.serial == 0) {
        b.serial = w->nextSerial++;
    }
    // Must be set before the colliders are looked for, since NearestBody only finds registered
    // bodies. The rebuild below also has to come first: it creates the btRigidBody.
    b.registered = true;
    w->bodies.push_back(&b);
    RebuildBody(*w, b);
    // A body that registers again reuses its btRigidBody, which may still hold a velocity from
    // before. The pending velocity is applied at the very end, after this reset.
    b.body->setLinearVelocity(btVector3(0, 0, 0));
    b.body->setAngularVelocity(btVector3(0, 0, 0));
    // Colliders below that now belong to this body move over to it.
    std::vector<Collider*> adopt;
    for (Collider* c : r.Owner().GetComponentsInChildren<Collider>(true)) {
        ColliderState* cs = Access::Find(*c);
        // Colliders under a nearer registered body of their own are left to it.
        if (cs && cs->registered && NearestBody(*c) == &r && cs->body != &b) {
            adopt.push_back(c);
        }
    }
    for (Collider* c : adopt) {
        ColliderState& cs = Access::State(*c);
        // Leaving also rebuilds the previous body without this collider. Joining builds the shape
        // anew, because a mesh is made differently on a body, and that may fail where the static
        // form worked.
        Leave(*w, cs);
        Join(*w, cs);
        if (!cs.proxy) {
            cs.registered = false;
            w->contacts.ColliderRemoved(*c, true);
        }
    }
    Access::ApplyPendingVelocity(r);
}

void UnregisterBody(Rigidbody& r) {
    BodyState* b = Access::Find(r);
    if (!b || !b->registered) {
        return;
    }
    WorldState* w = Running();
    // Dropped before the colliders are handled, so that NearestBody passes this body over and
    // Leave doesn't rebuild it.
    b->registered = false;
    if (!w) {
        return;
    }
    UnformJointsOf(*w, b->body.get());
    if (b->inWorld) {
        w->dynamics->removeRigidBody(b->body.get());
        b->inWorld = false;
    }
    std::erase(w->bodies, b);
    // Its colliders go to the next body up, or become static; those on objects being
    // hidden leave with it.
    std::vector<ColliderState*> attached = b->colliders;
    // Goes through a copy of the list, because Leave erases from the body's own.
    for (ColliderState* cs : attached) {
        Leave(*w, *cs);
    }
    for (ColliderState* cs : attached) {
        Collider& c = *cs->owner;
        if (c.IsActiveAndEnabled() && c.Owner().ActiveInHierarchy()) {
            // Join looks for the nearest body again and finds the next one up, or none. A collider
            // that gets a proxy stays registered, so its contacts are not ended.
            Join(*w, *cs);
            if (cs->proxy) {
                continue;
            }
        }
        cs->registered = false;
        w->contacts.ColliderRemoved(c, true);
    }
}

void BodySettingsChanged(Rigidbody& r) {
    BodyState* b = Access::Find(r);
    WorldState* w = Running();
    if (!b || !b->registered || !w) {
        return;
    }
    // Has to be compared before the rebuild, which overwrites b->kinematic.
    bool kinematicChanged = b->kinematic != r.IsKinematic();
    RebuildBody(*w, *b);
    if (kinematicChanged) {
        // A body let go starts at rest; one taken over stops.
        b->body->setLinearVelocity(btVector3(0, 0, 0));
        b->body->setAngularVelocity(btVector3(0, 0, 0));
        b->body->setInterpolationLinearVelocity(btVector3(0, 0, 0));
        b->body->setInterpolationAngularVelocity(btVector3(0, 0, 0));
    }
}

void RegisterJoint(Joint& joint) {
    WorldState* w = Running();
    if (!w) {
        return;
    }
    JointState& st = Access::State(joint);
    if (st.registered) {
        return;
    }
    // Only a warning: the joint is registered all the same, and forms before a later step once a
    // registered Rigidbody is there.
    if (!joint.Owner().GetComponent<Rigidbody>()) {
        Log::Warning(joint.Owner().Path() + ": Joint needs a Rigidbody on the same object");
    }
    st.registered = true;
    w->joints.push_back(&joint);
    TryForm(*w, joint);
}

void UnregisterJoint(Joint& joint) {
    JointState* st = &Access::State(joint);
    WorldState* w = Running();
    if (!st->registered) {
        return;
    }
    st->registered = false;
    if (w) {
        Unform(*w, *st);
        std::erase(w->joints, &joint);
    }
}

// A constraint is made from the joint's settings when it forms, so a change means making a new
// one. If that isn't possible now, PrepareStep tries again.
void ReformJoint(Joint& joint) {
    WorldState* w = Running();
    JointState& st = Access::State(joint);
    if (!w || !st.registered) {
        return;
    }
    Unform(*w, st);
    TryForm(*w, joint);
}

// ---------------------------------------------------------------------------------------
// Around the step

void PrepareStep(WorldState& w, float step) {
    for (Joint* j : w.joints) {
        TryForm(w, *j);
    }
    // Colliders to rebuild are gathered first, because RebuildCollider changes the very collider
    // lists being walked below.
    std::vector<Collider*> rehome;
    for (BodyState* b : w.bodies) {
        // The rebuild comes before any use of BodyPose, which needs the current centre of mass.
        if (b->dirty) {
            RebuildBody(w, *b);
        }
        Rigidbody& r = *b->owner;
        const Transform& t = r.Owner().GetTransform();
        Vector3 pos = t.Position();
        Quaternion rot = t.Rotation();
        btRigidBody& body = *b->body;
        b->preVelocity = body.getLinearVelocity();
        b->preAngularVelocity = body.getAngularVelocity();
        bool moved = pos != b->lastPosition || rot != b->lastRotation;
        // A requested move wins over a change of the transform. For a dynamic body it is a jump:
        // the interpolation pose is set as well and the body is woken.
        if (b->movePending) {
            btTransform target = BodyPose(*b, b->movePosition, b->moveRotation);
            body.setWorldTransform(target);
            if (!r.IsKinematic()) {
                body.setInterpolationWorldTransform(target);
                body.activate(true);
            }
            // A kinematic body keeps its interpolation pose, so the move carries a velocity.
        } else if (moved) {
            btTransform target = BodyPose(*b, pos, rot);
            body.setWorldTransform(target);
            body.setInterpolationWorldTransform(target);
            // A transform changed directly is a jump for kinematic bodies too. Both poses become
            // the same, so Bullet derives no velocity from the distance.
            body.activate(true);
        }
        if (moved) {
            b->lastPosition = pos;
            b->lastRotation = rot;
        }
        // Drag as 1 / (1 + drag × dt) per step, in Bullet's (1 - damping)^dt form.
        auto damping = [step](float drag) {
            if (drag <= 0) {
                return 0.0f;
            }
            // With drag 1 and a step of 0.02 the damping is 1 - (1 / 1.02)^50, about 0.63. Bullet
            // raises the remainder to the power 0.02, which gives the factor 1 / 1.02 per step.
            return 1.0f - std::pow(1.0f / (1.0f + drag * step), 1.0f / step);
        };
        body.setDamping(damping(r.Drag()), damping(r.AngularDrag()));

        // Colliders that moved inside the body (animated parts), changed scale or moved
        // to another body.
        btTransform toBody = BodyPose(*b, pos, rot).inverse();
        for (ColliderState* cs : b->colliders) {
            Collider& c = *cs->owner;
            if (NearestBody(c) != &r || c.Owner().GetTransform().LossyScale() != cs->builtScale) {
                rehome.push_back(&c);
                continue;
            }
            // Triggers are not in the compound; UpdateTriggerSpace places their proxies.
            if (cs->trigger) {
                continue;
            }
            btTransform local = toBody * ColliderPose(c);
            // The tolerance keeps rounding noise from updating the compound each step. Only the
            // child's placement changes here; the centre of mass and inertia stay as they are
            // until the next RebuildBody.
            if (Differs(local, cs->childLocal)) {
                cs->childLocal = local;
                // The child is searched by its shape, as indices in the compound differ from those
                // in the collider list when triggers are skipped. With a trigger first and a solid
                // second, the solid is child 0.
                for (int i = 0; i < b->compound->getNumChildShapes(); ++i) {
                    if (b->compound->getChildShape(i) == cs->shape.get()) {
                        b->compound->updateChildTransform(i, local, true);
                        break;
                    }
                }
            }
        }
    }
    for (Collider* c : rehome) {
        RebuildCollider(*c);
    }
}

void FinishStep(WorldState& w) {
    // Parents first, so a child's world pose is written against its parent's new one.
    std::vector<BodyState*> order = w.bodies;
    std::stable_sort(order.begin(), order.end(), [](BodyState* a, BodyState* b) {
        return Depth(a->owner->Owner()) < Depth(b->owner->Owner());
    });
    for (BodyState* b : order) {
        if (!b->inWorld) {
            continue;
        }
        Transform& t = b->owner->Owner().GetTransform();
        // Dynamic bodies write their result to the object. A kinematic one is led by its object,
        // so it writes back only after a requested move.
        if (!b->kinematic || b->movePending) {
            const btTransform& bw = b->body->getWorldTransform();
            Quaternion rot = FromBt(bw.getRotation()).Normalized();
            // Takes the centre of mass offset out again. A body at (5,1,0) with an offset of
            // (0,1,0) and no rotation puts the object at (5,0,0).
            Vector3 pos = FromBt(bw.getOrigin()) - rot * b->com;
            t.SetPosition(pos);
            t.SetRotation(rot);
            // Read back from the transform and not copied from pos, because going through a parent
            // can round the values. A small difference would look like a move by hand in the next
            // PrepareStep.
            b->lastPosition = t.Position();
            b->lastRotation = t.Rotation();
        }
        b->movePending = false;
    }
    // Kinematic bodies under moving parents follow at once, so that the next collision
    // test and queries see where they are.
    for (BodyState* b : order) {
        if (!b->inWorld || !b->kinematic) {
            continue;
        }
        const Transform& t = b->owner->Owner().GetTransform();
        Vector3 pos = t.Position();
        Quaternion rot = t.Rotation();
        if (pos != b->lastPosition || rot != b->lastRotation) {
            btTransform target = BodyPose(*b, pos, rot);
            b->body->setWorldTransform(target);
            // Setting the interpolation pose too makes this a plain change of place, with no
            // velocity derived from it.
            b->body->setInterpolationWorldTransform(target);
            w.dynamics->updateSingleAabb(b->body.get());
            b->lastPosition = pos;
            b->lastRotation = rot;
        }
    }
}

void UpdateTriggerSpace(WorldState& w) {
    // Only proxies on bodies are moved here. Static ones are placed by Join and SyncCollider.
    for (ColliderState* cs : w.moving) {
        cs->proxy->setWorldTransform(ColliderPose(*cs->owner));
        w.triggers->updateSingleAabb(cs->proxy.get());
    }
    auto* dispatcher = static_cast<btCollisionDispatcher*>(w.triggerDispatcher.get());
    w.triggerBroadphase->calculateOverlappingPairs(dispatcher);
    // The broadphase pairs are bounds that meet; decide each by its exact shapes.
    w.overlaps.clear();
    btBroadphasePairArray& pairs =
        w.triggerBroadphase->getOverlappingPairCache()->getOverlappingPairArray();
    btManifoldArray manifolds;
    for (int i = 0; i < pairs.size(); ++i) {
        btBroadphasePair& pair = pairs[i];
        auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        if (!dispatcher->needsCollision(a, b)) {
            continue;
        }
        int overlap = Overlap(*a->getCollisionShape(), a->getWorldTransform(),
                              *b->getCollisionShape(), b->getWorldTransform());
        // A negative answer means that the exact test doesn't handle this pair of shapes, so
        // Bullet's narrowphase decides.
        if (overlap < 0) {
            // A mesh: Bullet's algorithm, with only this step's contacts deciding.
            if (pair.m_algorithm) {
                manifolds.resize(0);
                pair.m_algorithm->getAllContactManifolds(manifolds);
                for (int m = 0; m < manifolds.size(); ++m) {
                    // Bullet keeps contact points from one step to the next. Without clearing
                    // them, a pair that has come apart could still count as overlapping.
                    manifolds[m]->clearManifold();
                }
            }
            btCollisionDispatcher::defaultNearCallback(pair, *dispatcher,
                                                       w.triggers->getDispatchInfo());
            overlap = 0;
            // Looked up again because the callback creates the algorithm for a new pair, and there
            // may still be none if Bullet has none for these shapes.
            if (pair.m_algorithm) {
                manifolds.resize(0);
                pair.m_algorithm->getAllContactManifolds(manifolds);
                for (int m = 0; m < manifolds.size() && !overlap; ++m) {
                    for (int p = 0; p < manifolds[m]->getNumContacts() && !overlap; ++p) {
                        // Bullet also reports points where the shapes are near but still apart,
                        // with a positive distance. Only touching or penetrating points count.
                        overlap = manifolds[m]->getContactPoint(p).getDistance() <= 0 ? 1 : 0;
                    }
                }
            }
        }
        if (overlap > 0) {
            w.overlaps.emplace_back(ColliderOf(a), ColliderOf(b));
        }
    }
}

void DetachAll(WorldState& w) {
    for (Joint* j : w.joints) {
        JointState& st = Access::State(*j);
        Unform(w, st);
        st.registered = false;
    }
    w.joints.clear();
    // The joined colliders are found through the trigger world, since each has a proxy there,
    // static ones included. They are copied out first, as Leave removes proxies from this array.
    btCollisionObjectArray& proxies = w.triggers->getCollisionObjectArray();
    std::vector<ColliderState*> colliders;
    for (int i = 0; i < proxies.size(); ++i) {
        if (ColliderState* cs = ColliderOf(proxies[i])) {
            colliders.push_back(cs);
        }
    }
    for (BodyState* b : w.bodies) {
        // Done for the bodies before any collider leaves, so that Leave doesn't rebuild a body and
        // add it back to a world that is being emptied.
        b->registered = false;
    }
    for (ColliderState* cs : colliders) {
        cs->registered = false;
        Leave(w, *cs);
    }
    for (BodyState* b : w.bodies) {
        // The bodies are taken out only after their colliders and joints, and their states stay
        // with the components, which can register again later.
        if (b->inWorld) {
            w.dynamics->removeRigidBody(b->body.get());
            b->inWorld = false;
        }
        b->colliders.clear();
    }
    w.bodies.clear();
    w.moving.clear();
}

}  // namespace engine::physics_detail
