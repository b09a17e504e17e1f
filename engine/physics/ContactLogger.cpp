/*
 * Counts the contact callbacks its object receives and hands them to Write, which turns each into
 * a debug line.
 */
#include "engine/physics/ContactLogger.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(ContactLogger)

void ContactLogger::Bind(TypeBuilder<ContactLogger>& t) {
    t.Field("label", &ContactLogger::label).Field("logStay", &ContactLogger::logStay);
}

void ContactLogger::OnTriggerEnter(Collider& other) {
    ++enters;
    Write("trigger enter", other.Owner());
}

void ContactLogger::OnTriggerStay(Collider& other) {
    // Counted even while logStay is off, so the total is complete although the log stays quiet.
    ++stays;
    if (logStay) {
        Write("trigger stay", other.Owner());
    }
}

void ContactLogger::OnTriggerExit(Collider& other) {
    ++exits;
    Write("trigger exit", other.Owner());
}

void ContactLogger::OnCollisionEnter(const Collision& collision) {
    ++collisions;
    Write("collision enter", collision.collider->Owner());
}

void ContactLogger::Write(const char* what, const SceneObject& other) {
    // The name is looked up on each call: with an empty label, Crate touching Gate's trigger gives
    // "Crate trigger enter Gate".
    Log::Debug((label.empty() ? Owner().Name() : label) + " " + what + " " + other.Name());
}

}  // namespace engine
