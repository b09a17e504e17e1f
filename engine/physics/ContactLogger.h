#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

// Writes the contacts its object receives to the log, one debug line each:
// "<label> trigger enter <other>", "... trigger stay ...", "... trigger exit ...",
// "<label> collision enter <other>", where <other> is the other collider's object name
// and <label> defaults to this object's name. Stays are left out unless logStay is set.
// For demos and for tracing a level's triggers.
class ContactLogger : public Component {
    CROPLINE_COMPONENT(ContactLogger, Component)
public:
    std::string label;
    bool logStay = false;

    int enters = 0;
    int stays = 0;
    int exits = 0;
    int collisions = 0;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    static void Bind(TypeBuilder<ContactLogger>& t);

private:
    void Write(const char* what, const SceneObject& other);
};

}  // namespace engine
