#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"

namespace engine {

class Component;
class Scene;
struct TypeInfo;

// A node of a scene's tree: name, tag, layer, transform, active flag and components.
// Children and components are owned by their object; everything else refers to objects
// through handles, which read empty once the object is destroyed.
class SceneObject {
public:
    explicit SceneObject(std::string name = "GameObject");
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    // Showing runs Awake/OnEnable of the components that become active; hiding runs
    // OnDisable and stops their routines (delayed calls keep running).
    void SetActive(bool active);

    SceneObject* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(std::size_t index) const { return children_[index].get(); }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    std::size_t SiblingIndex() const;
    // Re-parents this object (nullptr: the root of its scene). With worldPositionStays the
    // world pose is kept, otherwise the local one.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    // A descendant by relative path ("Panel/Button"), hidden ones included unless
    // `activeOnly` (then every step of the path must be active).
    SceneObject* FindChild(std::string_view path, bool activeOnly = false) const;
    bool IsChildOf(const SceneObject& ancestor) const;

    template <typename T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(T::StaticType()));
    }
    Component* AddComponent(const TypeInfo& type);
    template <typename T>
    T* GetComponent() const {
        return static_cast<T*>(GetComponent(T::StaticType()));
    }
    Component* GetComponent(const TypeInfo& type) const;
    // Every component of the type (or derived from it), in the object's order.
    std::vector<Component*> GetComponents(const TypeInfo& type) const;
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (ComponentIs(*c, T::StaticType())) {
                out.push_back(static_cast<T*>(c.get()));
            }
        }
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeHidden = false) const {
        return static_cast<T*>(GetComponentInChildren(T::StaticType(), includeHidden));
    }
    Component* GetComponentInChildren(const TypeInfo& type, bool includeHidden) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeHidden = false) const {
        std::vector<T*> out;
        CollectInChildren(T::StaticType(), includeHidden,
                          [&](Component* c) { out.push_back(static_cast<T*>(c)); });
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_) {
            if (T* c = o->GetComponent<T>()) {
                return c;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Calls the method on every component of this object that has it. Hidden objects get
    // none; an object without a receiver is not an error.
    void SendMessage(std::string_view method, const Value& argument = {});

    // "/Root/Child/Leaf" within its scene.
    std::string Path() const;
    Scene* GetScene() const { return scene_; }
    HandleTable::Id HandleId() const { return handle_; }
    ObjectHandle Handle() const { return ObjectHandle(handle_); }
    bool IsDestroyPending() const { return destroyPending_; }

    // Lookups over the active objects of the loaded scenes (persistent ones included).
    static SceneObject* Find(std::string_view nameOrPath);
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindAllWithTag(std::string_view tag);

private:
    friend class Scene;
    friend class World;

    static bool ComponentIs(const Component& c, const TypeInfo& type);
    template <typename F>
    void CollectInChildren(const TypeInfo& type, bool includeHidden, F&& sink) const;
    void SetSceneRecursive(Scene* scene);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    Transform transform_;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    HandleTable::Id handle_{};
};

template <typename F>
void SceneObject::CollectInChildren(const TypeInfo& type, bool includeHidden, F&& sink) const {
    if (!includeHidden && !ActiveInHierarchy()) {
        return;
    }
    for (const auto& c : components_) {
        if (ComponentIs(*c, type)) {
            sink(c.get());
        }
    }
    for (const auto& child : children_) {
        child->CollectInChildren(type, includeHidden, sink);
    }
}

// Shows or hides the object behind a designer-set reference; an empty reference or one
// whose object is gone is skipped (a missing optional object is content left out).
void SetShown(const ObjectHandle& object, bool shown);
// True when the reference's object is alive and active itself.
bool IsShown(const ObjectHandle& object);

}  // namespace engine
