/*
 * Ties a joint component's lifetime to the physics world: enabling registers it, disabling or
 * destruction unregisters it, and Reconnect forms it again from its current settings. Being
 * registered is separate from being formed, which is what IsFormed reports.
 */
#include "engine/physics/Joint.h"

#include "engine/core/FrameOrder.h"
#include "engine/physics/internal/PhysicsState.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(Joint)

void Joint::Bind(TypeBuilder<Joint>& t) {
    t.Field("kind", &Joint::kind)
        .Field("connectedBody", &Joint::connectedBody)
        .Field("anchor", &Joint::anchor)
        .Field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor)
        .Field("connectedAnchor", &Joint::connectedAnchor)
        .Field("axis", &Joint::axis)
        .Field("useLimits", &Joint::useLimits)
        .Field("lowerAngle", &Joint::lowerAngle)
        .Field("upperAngle", &Joint::upperAngle)
        .Field("angularLimit", &Joint::angularLimit)
        .Field("enableCollision", &Joint::enableCollision)
        .Method("Reconnect", &Joint::Reconnect)
        .ExecutionOrder(engine::frame_order::kJoint);
}

Joint::Joint() = default;

Joint::~Joint() {
    // The state may be null, and a joint that is not registered has nothing to withdraw, so both
    // are checked.
    if (state_ && state_->registered) {
        physics_detail::UnregisterJoint(*this);
    }
}

bool Joint::IsFormed() const {
    return state_ && state_->formed;
}

void Joint::Reconnect() {
    physics_detail::ReformJoint(*this);
}

void Joint::OnEnable() {
    physics_detail::RegisterJoint(*this);
}

void Joint::OnDisable() {
    physics_detail::UnregisterJoint(*this);
}

}  // namespace engine
