/*
 * Answers questions about the scene by walking the object tree and by reading component fields
 * through the type registry. Lookups that fail give an empty result, null, false or a default
 * value instead of stopping the caller. The tree walks are depth first with parents before
 * children, so results come in hierarchy order. The last two functions turn a vehicle into the
 * pose and settings that VehicleDriver works with.
 */
#include "game/autoplay/SceneQuery.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/Value.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicles/VehicleController.h"

namespace game::autoplay {

using engine::Vector3;

bool SceneQuery::Shown(const engine::ObjectHandle& handle) {
    return Shown(handle.Get());
}

bool SceneQuery::Shown(const engine::SceneObject* object) {
    return object && object->ActiveInHierarchy();
}

Vector3 SceneQuery::PositionOf(const engine::ObjectHandle& handle) {
    const engine::SceneObject* o = handle.Get();
    // An unresolved handle gives a default vector, which looks like a real position, so callers
    // that must tell the two apart check the handle first.
    return o ? o->GetTransform().Position() : Vector3{};
}

std::vector<engine::Component*> SceneQuery::ComponentsNamed(std::string_view typeName) {
    const engine::TypeInfo* type = engine::TypeRegistry::Find(typeName);
    std::vector<engine::Component*> out;
    if (!type) {
        return out;
    }
    // Hidden objects too: a place the level has not shown yet is still where it will be.
    std::vector<const engine::SceneObject*> open{&engine::World::Current().ActiveScene().Root()};
    while (!open.empty()) {
        const engine::SceneObject* o = open.back();
        open.pop_back();
        for (const auto& c : o->Components()) {
            if (c->Type().IsA(*type)) {
                out.push_back(c.get());
            }
        }
        // Children are pushed in reverse so that the first child is popped first. This keeps
        // hierarchy order, on which ComponentNamed relies when it takes the front element.
        for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it) {
            open.push_back(it->get());
        }
    }
    return out;
}

engine::Component* SceneQuery::ComponentNamed(std::string_view typeName) {
    auto all = ComponentsNamed(typeName);
    return all.empty() ? nullptr : all.front();
}

// Looks only at the object's own components, not at its children, and returns the first match.
engine::Component* SceneQuery::ComponentOn(const engine::ObjectHandle& object,
                                           std::string_view typeName) {
    const engine::SceneObject* o = object.Get();
    const engine::TypeInfo* type = engine::TypeRegistry::Find(typeName);
    if (!o || !type) {
        return nullptr;
    }
    for (const auto& c : o->Components()) {
        if (c->Type().IsA(*type)) {
            return c.get();
        }
    }
    return nullptr;
}

namespace {
const engine::FieldInfo* Field(const engine::Component* c, std::string_view name) {
    return c ? c->Type().FindField(name) : nullptr;
}
}  // namespace

bool SceneQuery::ReadFloat(const engine::Component* c, std::string_view field, float& out) {
    const engine::FieldInfo* f = Field(c, field);
    return f && f->get(c).ToFloat(out);
}

bool SceneQuery::ReadBool(const engine::Component* c, std::string_view field, bool& out) {
    const engine::FieldInfo* f = Field(c, field);
    if (!f) {
        return false;
    }
    const engine::Value v = f->get(c);
    // No conversion is tried here, unlike ReadFloat: a field holding another type gives false and
    // leaves out untouched.
    if (const bool* b = v.As<bool>()) {
        out = *b;
        return true;
    }
    return false;
}

// A missing field, a field of another type and a stored empty handle all come back as a handle
// that does not resolve.
engine::ObjectHandle SceneQuery::ReadHandle(const engine::Component* c, std::string_view field) {
    const engine::FieldInfo* f = Field(c, field);
    if (!f) {
        return {};
    }
    const engine::Value v = f->get(c);
    if (const engine::ObjectHandle* h = v.As<engine::ObjectHandle>()) {
        return *h;
    }
    return {};
}

namespace {
// Visits everything below the object but not the object itself. Without includeHidden, an inactive
// child is skipped along with its whole subtree, even if objects in it are active themselves.
template <typename F>
void Descendants(const engine::SceneObject& o, bool includeHidden, F&& f) {
    for (const auto& child : o.Children()) {
        if (!includeHidden && !child->ActiveSelf()) {
            continue;
        }
        f(*child);
        Descendants(*child, includeHidden, f);
    }
}
}  // namespace

std::vector<Vector3> SceneQuery::TaggedUnder(const engine::SceneObject* root, std::string_view tag,
                                             bool includeHidden) {
    std::vector<Vector3> out;
    if (!root) {
        return out;
    }
    Descendants(*root, includeHidden, [&](const engine::SceneObject& o) {
        const bool match = tag.empty() ? (o.GetComponent<engine::Collider>() != nullptr ||
                                          o.GetComponent<engine::MeshRenderer>() != nullptr)
                                       : o.CompareTag(tag);
        if (match) {
            out.push_back(o.GetTransform().Position());
        }
    });
    return out;
}

// Tries the root's own box first, then the boxes of all its descendants, hidden ones included, and
// finally just the root's position.
GroundRect SceneQuery::AreaOf(const engine::SceneObject* root) {
    std::vector<Vector3> corners;
    if (!root) {
        return {};
    }
    // Adds the four corners of the box in the object's local ground plane, taken through its
    // transform so that rotation counts. A box of size 4 by 10 gives local offsets of 2 and 5 to
    // either side of its center.
    auto addBox = [&](const engine::SceneObject& o, Vector3 center, Vector3 size) {
        for (float sx : {-0.5f, 0.5f}) {
            for (float sz : {-0.5f, 0.5f}) {
                corners.push_back(o.GetTransform().TransformPoint(
                    center + Vector3{size.x * sx, 0.0f, size.z * sz}));
            }
        }
    };
    auto visit = [&](const engine::SceneObject& o) {
        // A box collider wins over a mesh on the same object, so one object never adds both.
        if (const auto* box = o.GetComponent<engine::BoxCollider>()) {
            addBox(o, box->Center(), box->Size());
        } else if (const auto* mesh = o.GetComponent<engine::MeshRenderer>()) {
            addBox(o, Vector3{}, mesh->size);
        }
    };
    visit(*root);
    // Children count only when the root has no box of its own; otherwise they would widen the area
    // beyond it.
    if (corners.empty()) {
        Descendants(*root, true, visit);
    }
    if (corners.empty()) {
        return GroundRect::Around({root->GetTransform().Position()}, 5.0f);
    }
    return GroundRect::Around(corners);
}

VehiclePose SceneQuery::PoseOf(const engine::VehicleController& vehicle) {
    VehiclePose p;
    const engine::Transform& t = vehicle.Owner().GetTransform();
    p.position = t.Position();
    p.forward = t.Forward();
    p.forwardSpeed = vehicle.ForwardSpeed();
    return p;
}

VehicleDriver::Settings SceneQuery::DriverSettingsFor(const engine::VehicleController& vehicle) {
    VehicleDriver::Settings s;
    // The extremes start reversed, so a vehicle without wheels leaves front below back and keeps
    // the default wheelbase.
    float front = -1e9f, back = 1e9f;
    for (const engine::VehicleWheel& w : vehicle.wheels) {
        front = std::max(front, w.position.z);
        back = std::min(back, w.position.z);
    }
    if (front > back) {
        // Wheels at z 1.4 and -1.2 give a wheelbase of 2.6, and from that a lookahead of 5.2
        // below.
        s.wheelbase = std::max(1.0f, front - back);
    }
    // The driver divides by this angle, so a value of 1 or less is replaced by 30.
    s.maxSteerDeg = vehicle.maxSteerAngle > 1.0f ? vehicle.maxSteerAngle : 30.0f;
    s.lookahead = std::max(4.0f, s.wheelbase * 2.0f);
    // A maxSpeed of 20 gives a cruise of 12, while 40 would give 24 and is capped at 16.
    s.cruiseKmh = std::min(16.0f, vehicle.maxSpeed * 0.6f);
    return s;
}

}  // namespace game::autoplay
