#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

// Sending UI events to the components that implement their handler interfaces.

namespace engine {

// The active, enabled components of `object` implementing H, in component order.
template <typename H>
std::vector<H*> HandlersOn(const SceneObject& object) {
    std::vector<H*> out;
    if (!object.ActiveInHierarchy()) {
        return out;
    }
    for (const auto& c : object.Components()) {
        if (!c->IsActiveAndEnabled()) {
            continue;
        }
        if (H* h = dynamic_cast<H*>(c.get())) {
            out.push_back(h);
        }
    }
    return out;
}

// Calls `f(handler)` on every H of `object`; false when it has none.
template <typename H, typename F>
bool Execute(SceneObject* object, F&& f) {
    if (!object) {
        return false;
    }
    ObjectHandle keep = object->Handle();
    auto handlers = HandlersOn<H>(*object);
    for (H* h : handlers) {
        if (!keep.Get()) {
            break;  // a handler destroyed the object (deferred, but a scene switch is not)
        }
        f(*h);
    }
    return !handlers.empty();
}

// The object itself or its nearest parent that has an H.
template <typename H>
SceneObject* HandlerObject(SceneObject* object) {
    for (SceneObject* o = object; o; o = o->Parent()) {
        if (!HandlersOn<H>(*o).empty()) {
            return o;
        }
    }
    return nullptr;
}

// Sends the event to HandlerObject<H>(object); returns that object, or null.
template <typename H, typename F>
SceneObject* ExecuteHierarchy(SceneObject* object, F&& f) {
    SceneObject* target = HandlerObject<H>(object);
    if (target) {
        Execute<H>(target, f);
    }
    return target;
}

}  // namespace engine
