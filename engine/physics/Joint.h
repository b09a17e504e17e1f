#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace physics_detail {
struct JointState;
struct Access;
}  // namespace physics_detail

// Fixed: no relative motion. Hinge: turns about `axis` only. Ball: a hitch that turns
// about every axis within `angularLimit`.
enum class JointKind { Fixed, Hinge, Ball };
CROPLINE_ENUM(JointKind, "Fixed", "Hinge", "Ball")

// Joins the Rigidbody on its object to `connectedBody` (or to a fixed point in the world
// when none) at `anchor`, a point in this object's local space: the trolley's drawbar on
// the tractor's hitch. With autoConfigureConnectedAnchor the connected side's anchor is
// wherever that point is when the joint forms, so the joint starts at rest; otherwise it
// is `connectedAnchor`, local to the connected object. The joint is in force while both
// bodies are in the world; joined bodies do not collide unless enableCollision is set.
class Joint : public Component {
    CROPLINE_COMPONENT(Joint, Component)
public:
    Joint();
    ~Joint() override;

    JointKind kind = JointKind::Ball;
    ComponentRef<Rigidbody> connectedBody;
    Vector3 anchor;
    bool autoConfigureConnectedAnchor = true;
    Vector3 connectedAnchor;
    Vector3 axis{1, 0, 0};   // Hinge: in this object's local space
    bool useLimits = false;  // Hinge: keep the angle within [lowerAngle, upperAngle] degrees
    float lowerAngle = -45.0f;
    float upperAngle = 45.0f;
    // Ball: the largest turn from the starting pose about the local X, Y and Z axes in
    // degrees; 180 or more leaves that axis free.
    Vector3 angularLimit{180, 180, 180};
    bool enableCollision = false;

    // True while the joint holds its bodies together in a physics world.
    bool IsFormed() const;
    // Forms the joint again from the current poses (after its settings or bodies change).
    void Reconnect();

    static void Bind(TypeBuilder<Joint>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct physics_detail::Access;
    std::unique_ptr<physics_detail::JointState> state_;
};

}  // namespace engine
