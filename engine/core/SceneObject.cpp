/*
 * Implements the nodes of the scene tree: activation, re-parenting, component lookup and messages.
 * Parents own their children and components, while parent and scene pointers only point back.
 * Changes to the tree or to the active flag are completed first and then reported to the world,
 * and only when the object sits in a live scene and its effective state changed. Lookups by name
 * or tag are passed on to the world.
 */
#include "engine/core/SceneObject.h"

#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Shared by all objects and raised before use, so the first component gets 1 and later ones always
// get higher numbers.
std::uint64_t g_componentSequence = 0;

bool Live(const SceneObject& o) {
    return o.GetScene() && o.GetScene()->IsLive() && World::CurrentOrNull();
}
}  // namespace

SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(*this) {
    handle_ = HandleTable::Acquire(this);
}

SceneObject::~SceneObject() {
    // The handle goes first, so a handle to this object already reads empty while its components
    // and children are being destroyed.
    HandleTable::Release(handle_);
    components_.clear();
    children_.clear();
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) {
            return false;
        }
    }
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    // Under a hidden ancestor the flag is stored but nothing is reported, since the object stays
    // hidden either way. The flag takes effect once the ancestors are shown.
    bool parentActive = !parent_ || parent_->ActiveInHierarchy();
    activeSelf_ = active;
    if (parentActive && Live(*this)) {
        World::Current().ObjectActivationChanged(*this, active);
    }
}

std::size_t SceneObject::SiblingIndex() const {
    if (!parent_) {
        return 0;
    }
    for (std::size_t i = 0; i < parent_->children_.size(); ++i) {
        if (parent_->children_[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) {
        child->SetSceneRecursive(scene);
    }
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = parent_; o; o = o->parent_) {
        if (o == &ancestor) {
            return true;
        }
    }
    return false;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    assert(parent_ && "a detached object has no place to move from");
    if (!scene_) {
        return;
    }
    SceneObject* target = parent ? parent : &scene_->Root();
    if (target == parent_) {
        return;
    }
    // Such a move would close a loop in which the objects own each other and are cut off from the
    // root.
    if (target == this || target->IsChildOf(*this)) {
        Log::Error("Cannot make " + Path() + " a child of its own descendant " + target->Path());
        return;
    }
    // The world pose depends on the parent chain, so it has to be read before the links change.
    Vector3 worldPos = transform_.Position();
    Quaternion worldRot = transform_.Rotation();
    Vector3 worldScale = transform_.LossyScale();
    bool wasActive = Live(*this) && ActiveInHierarchy();

    auto& siblings = parent_->children_;
    std::unique_ptr<SceneObject> self;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == this) {
            // Holding the pointer here keeps the object alive between leaving the old list and
            // joining the new one.
            self = std::move(*it);
            siblings.erase(it);
            break;
        }
    }
    parent_ = target;
    target->children_.push_back(std::move(self));
    SetSceneRecursive(target->scene_);
    transform_.Touch();  // a new chain above it, whether or not the world pose stays

    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        // Local scale is world scale divided by the new parent's: a world scale of 6 under a
        // parent scaled 2 becomes 3. An axis where the parent's scale is 0 takes the world value
        // undivided, which avoids dividing by zero.
        Vector3 ps = target->transform_.LossyScale();
        transform_.SetLocalScale({ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                                  ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                                  ps.z != 0 ? worldScale.z / ps.z : worldScale.z});
    }
    // Moving between a shown and a hidden parent changes the effective state though the object's
    // own flag stays the same. A move that leaves the state as it was reports nothing.
    bool nowActive = Live(*this) && ActiveInHierarchy();
    if (wasActive != nowActive) {
        World::Current().ObjectActivationChanged(*this, nowActive);
    }
}

SceneObject* SceneObject::FindChild(std::string_view path, bool activeOnly) const {
    const SceneObject* at = this;
    // Each pass consumes one name: "Panel/Button" first looks for "Panel" among the children, then
    // for "Button" below it. An empty path gives this object itself. The first sibling that
    // matches is final, so a second "Panel" is not tried when the first has no "Button".
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& child : at->children_) {
            if (child->name_ == part && (!activeOnly || child->activeSelf_)) {
                next = child.get();
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at);
}

Component* SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.createComponent) {
        Log::Error("Cannot add " + type.name + " to " + Path() +
                   ": it is not a concrete component type");
        return nullptr;
    }
    std::unique_ptr<Component> c = type.createComponent();
    Component* raw = c.get();
    raw->owner_ = this;
    raw->sequence_ = ++g_componentSequence;
    components_.push_back(std::move(c));
    // Owner and sequence are set and the component is in the list before the world hears of it. In
    // a scene that is not live it is only stored.
    if (Live(*this)) {
        World::Current().ComponentAdded(*raw);
    }
    return raw;
}

bool SceneObject::ComponentIs(const Component& c, const TypeInfo& type) {
    // A component waiting to be destroyed no longer counts, so lookups skip it while it is still
    // in the list.
    return c.Type().IsA(type) && !c.destroyPending_;
}

Component* SceneObject::GetComponent(const TypeInfo& type) const {
    for (const auto& c : components_) {
        if (ComponentIs(*c, type)) {
            return c.get();
        }
    }
    return nullptr;
}

std::vector<Component*> SceneObject::GetComponents(const TypeInfo& type) const {
    std::vector<Component*> out;
    for (const auto& c : components_) {
        if (ComponentIs(*c, type)) {
            out.push_back(c.get());
        }
    }
    return out;
}

Component* SceneObject::GetComponentInChildren(const TypeInfo& type, bool includeHidden) const {
    Component* found = nullptr;
    // The walk visits an object before its children and does not stop early; the test keeps the
    // first hit, so this object's own components win over those below.
    CollectInChildren(type, includeHidden, [&](Component* c) {
        if (!found) {
            found = c;
        }
    });
    return found;
}

void SceneObject::SendMessage(std::string_view method, const Value& argument) {
    if (!ActiveInHierarchy()) {
        return;
    }
    // Receivers are gathered as handles before any call, because a called method may add or
    // destroy components and so upset a loop over the list. One destroyed by an earlier call reads
    // empty and is passed over.
    std::vector<ComponentHandle> receivers;
    for (const auto& c : components_) {
        if (c->Type().FindMethod(method)) {
            receivers.emplace_back(c.get());
        }
    }
    for (ComponentHandle& h : receivers) {
        if (Component* c = h.Get()) {
            c->CallMethod(method, argument);
        }
    }
}

std::string SceneObject::Path() const {
    if (!parent_) {
        return name_.empty() ? "/" : name_;
    }
    // The unnamed root adds nothing: a top-level "Root" gets an empty prefix and becomes "/Root",
    // and its child becomes "/Root/Child".
    std::string parentPath = parent_->parent_ ? parent_->Path() : "";
    return parentPath + "/" + name_;
}

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    return World::Current().FindObject(nameOrPath);
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    return World::Current().FindWithTag(tag);
}

std::vector<SceneObject*> SceneObject::FindAllWithTag(std::string_view tag) {
    return World::Current().FindAllWithTag(tag);
}

void SetShown(const ObjectHandle& object, bool shown) {
    if (SceneObject* o = object.Get()) {
        o->SetActive(shown);
    }
}

bool IsShown(const ObjectHandle& object) {
    const SceneObject* o = object.Get();
    // Reads the object's own flag, so an object under a hidden parent can still count as shown.
    return o && o->ActiveSelf();
}

}  // namespace engine
