#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"

namespace engine {

// How fade and colour tweens reach an object's own renderers: every component of the
// object whose type has a registered adapter, or else a reflected colour field named
// "color" (UI graphics and renderers expose one).
class TweenColorTargets {
public:
    using Getter = std::function<Color(const Component&)>;
    using Setter = std::function<void(Component&, Color)>;

    struct Target {
        ComponentHandle component;
        const Getter* get = nullptr;
        const Setter* set = nullptr;
        const FieldInfo* field = nullptr;  // used when no adapter is registered

        Color Read() const;
        void Write(Color c) const;
    };

    // An adapter for `type` and the types derived from it; a later one replaces it.
    static void Register(const TypeInfo& type, Getter get, Setter set);
    static std::vector<Target> Find(const SceneObject& object);
};

}  // namespace engine
