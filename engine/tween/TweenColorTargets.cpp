/*
 * Finds the components of an object that can be tinted, then reads and writes their colours
 * through a common Target. Find settles for each component whether a registered adapter or a
 * reflected field does the work, and Read and Write follow that choice. Adapters live in one list
 * shared by the whole process.
 */
#include "engine/tween/TweenColorTargets.h"

#include <memory>

namespace engine {
namespace {

struct Adapter {
    const TypeInfo* type;
    TweenColorTargets::Getter get;
    TweenColorTargets::Setter set;
};

// Stable addresses: targets keep pointers to the adapters' functions.
std::vector<std::unique_ptr<Adapter>>& Adapters() {
    static std::vector<std::unique_ptr<Adapter>> adapters;
    return adapters;
}

}  // namespace

void TweenColorTargets::Register(const TypeInfo& type, Getter get, Setter set) {
    // Replacing the functions inside the existing entry keeps its address, so targets found
    // earlier call the new ones.
    for (auto& a : Adapters()) {
        if (a->type == &type) {
            a->get = std::move(get);
            a->set = std::move(set);
            return;
        }
    }
    Adapters().push_back(std::make_unique<Adapter>(Adapter{&type, std::move(get), std::move(set)}));
}

std::vector<TweenColorTargets::Target> TweenColorTargets::Find(const SceneObject& object) {
    std::vector<Target> out;
    for (const auto& c : object.Components()) {
        const TypeInfo& type = c->Type();
        Target t;
        t.component = ComponentHandle(c.get());
        // The first match in registration order wins, so an adapter for a derived type must be
        // registered before its base type's.
        for (auto& a : Adapters()) {
            if (type.IsA(*a->type)) {
                t.get = &a->get;
                t.set = &a->set;
                break;
            }
        }
        if (!t.get) {
            // Without an adapter or a field of the Color kind, the component is left out.
            const FieldInfo* f = type.FindField("color");
            if (!f || f->type->kind != FieldKind::Color) {
                continue;
            }
            t.field = f;
        }
        out.push_back(t);
    }
    return out;
}

Color TweenColorTargets::Target::Read() const {
    Component* c = component.Get();
    // The component may have gone since Find; reads then give white and writes do nothing.
    if (!c) {
        return Color::White();
    }
    if (get) {
        return (*get)(*c);
    }
    Value v = field->get(c);
    const Color* color = v.As<Color>();
    return color ? *color : Color::White();
}

void TweenColorTargets::Target::Write(Color color) const {
    Component* c = component.Get();
    if (!c) {
        return;
    }
    if (set) {
        (*set)(*c, color);
        return;
    }
    std::string error;
    field->set(c, Value(color), error);
}

}  // namespace engine
