#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Rigidbody;
namespace physics_detail {
struct ColliderState;
struct Access;
}  // namespace physics_detail

// The solid or trigger volume of a scene object; BoxCollider, SphereCollider and the others
// give its shape. A collider belongs to the nearest Rigidbody on its object or above it,
// moves with it and shapes its mass; without one it is static, and its pose is read when it
// is enabled: objects that move by script need a (kinematic) Rigidbody, or SyncTransform()
// after each move.
//
// A trigger takes no part in the simulation: after each physics step it reports the
// colliders whose exact shapes overlap it, through OnTriggerEnter (the first step), Stay
// (every step of the overlap, the first included) and Exit (the first step apart), on the
// components of both objects and of the Rigidbody objects the colliders belong to. A pair
// reports only when one side has a Rigidbody. Solid colliders report OnCollisionEnter when
// they start touching and one side is a moving (not kinematic) body.
//
// A collider that is disabled or whose object is hidden ends its overlaps: it reports
// nothing more, and its partners get OnTriggerExit at the next report (the end of the step,
// or of the frame). One that is destroyed ends them silently.
class Collider : public Component {
    CROPLINE_COMPONENT(Collider, Component)
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);

    // The object's tag and layer: the collider has none of its own.
    const std::string& Tag() const;
    int Layer() const;
    bool CompareTag(const std::string& tag) const { return Tag() == tag; }

    // The body the collider belongs to; null for a static collider or one not in a world.
    Rigidbody* AttachedRigidbody() const;
    // True while the collider takes part in a physics world.
    bool IsInWorld() const;

    // Removes the collider at once: it reports nothing more, even later in the same step,
    // its partners get their exits, and the component is destroyed at the end of the frame.
    void Remove();
    // Reads the object's pose again (static colliders do not follow their object on their own).
    void SyncTransform();

    // What the collider covers; the concrete collider types answer.
    virtual ColliderShape Shape() const = 0;

    static void Bind(TypeBuilder<Collider>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Concrete types call it when their size changes at run time.
    void ShapeChanged();

private:
    friend struct physics_detail::Access;

    bool isTrigger_ = false;
    Vector3 center_;
    std::unique_ptr<physics_detail::ColliderState> state_;
};

}  // namespace engine
