/*
 * Connects a collider component to the physics world through its ColliderState. Enabling registers
 * it and disabling unregisters it; a changed trigger flag, centre or shape ends in the same
 * RebuildCollider call. Questions about the body or the world read that state and take a missing
 * or unregistered one as not in a world.
 */
#include "engine/physics/Collider.h"

#include "engine/core/FrameOrder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/internal/PhysicsState.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(Collider)

void Collider::Bind(TypeBuilder<Collider>& t) {
    t.Field("isTrigger", &Collider::isTrigger_)
        .Field("center", &Collider::center_)
        .Method("SetTrigger", &Collider::SetTrigger)
        .Method("Remove", &Collider::Remove)
        .Method("SyncTransform", &Collider::SyncTransform)
        // Bodies join before colliders, so a loading scene attaches colliders directly.
        .ExecutionOrder(engine::frame_order::kCollider);
}

// Defined here because unique_ptr needs the complete ColliderState, which the header only
// declares.
Collider::Collider() = default;

Collider::~Collider() {
    // Passing false ends the overlaps without exit reports, as destruction is silent; Remove and
    // OnDisable pass true.
    if (state_ && state_->registered) {
        physics_detail::UnregisterCollider(*this, false);
    }
}

void Collider::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) {
        return;
    }
    isTrigger_ = trigger;
    physics_detail::RebuildCollider(*this);
}

void Collider::SetCenter(Vector3 center) {
    if (center_ == center) {
        return;
    }
    center_ = center;
    ShapeChanged();
}

const std::string& Collider::Tag() const {
    return Owner().Tag();
}

int Collider::Layer() const {
    return Owner().Layer();
}

Rigidbody* Collider::AttachedRigidbody() const {
    // A body in the state counts only while the collider is registered; a registered collider
    // without one is static.
    if (!state_ || !state_->registered || !state_->body) {
        return nullptr;
    }
    return state_->body->owner;
}

bool Collider::IsInWorld() const {
    return state_ && state_->registered;
}

void Collider::Remove() {
    physics_detail::UnregisterCollider(*this, true);
    if (World* w = World::CurrentOrNull()) {
        w->Destroy(*this);
    }
}

void Collider::SyncTransform() {
    physics_detail::SyncCollider(*this);
}

void Collider::OnEnable() {
    physics_detail::RegisterCollider(*this);
}

void Collider::OnDisable() {
    physics_detail::UnregisterCollider(*this, true);
}

void Collider::ShapeChanged() {
    physics_detail::RebuildCollider(*this);
}

}  // namespace engine
