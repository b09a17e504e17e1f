#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/RoutineRunner.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Component;
class EngineSystem;

// Runs the loaded scenes: the active scene and the persistent scene of objects that
// survive scene loads. It owns the frame (hooks, physics steps, delayed calls, routines,
// deferred destroys) and the activation rules of the object model. One world runs at a
// time; it is reached through World::Current().
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    Scene& ActiveScene() { return *active_; }
    Scene& PersistentScene() { return *persistent_; }
    // Replaces the active scene as a whole: every object of the old one is destroyed
    // (OnDisable, OnDestroy), then the new one becomes live (Awake, OnEnable; Start before
    // its first update). Persistent objects stay.
    void ReplaceActiveScene(std::unique_ptr<Scene> scene);

    // One frame of `realDelta` seconds of real time.
    void Frame(float realDelta);

    // Destroys at the end of the frame (or `delay` game seconds later).
    void Destroy(SceneObject& object, float delay = 0.0f);
    void Destroy(Component& component);
    // Copies an object and its subtree, components and field values included;
    // references inside the copied subtree point into the copy. The copy goes under
    // `parent`, or to the top of the active scene.
    SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    // Moves a top-level object to the persistent scene, where scene loads leave it.
    void MarkPersistent(SceneObject& object);

    void SetApplicationPause(bool paused);
    void SetApplicationFocus(bool focused);

    void AddSystem(EngineSystem& system);
    void RemoveSystem(EngineSystem& system);

    Scheduler& Calls() { return scheduler_; }
    RoutineRunner& Routines() { return routines_; }

    // Lookups over active objects of the active scene, then the persistent scene.
    SceneObject* FindObject(std::string_view nameOrPath);
    SceneObject* FindWithTag(std::string_view tag);
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag);
    Component* FindComponentOfType(const TypeInfo& type);
    std::vector<Component*> FindComponentsOfType(const TypeInfo& type);
    template <typename T>
    T* FindObjectOfType() {
        return static_cast<T*>(FindComponentOfType(T::StaticType()));
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType() {
        std::vector<T*> out;
        for (Component* c : FindComponentsOfType(T::StaticType())) {
            out.push_back(static_cast<T*>(c));
        }
        return out;
    }

    // The object model calls these when an object or a component changes state.
    void ObjectActivationChanged(SceneObject& object, bool nowActive);
    void ComponentAdded(Component& component);
    void ComponentEnabledChanged(Component& component, bool enabled);
    // Runs the destroy and disable hooks of a subtree that is going away now.
    void TearDown(SceneObject& object);

    bool InFrame() const { return inFrame_; }
    std::size_t PendingStartCount() const { return pendingStart_.size(); }

private:
    // The enabled components of one execution order, in the order they were enabled: all
    // of them (for start, pause and focus), and per frame hook those whose type overrides it.
    struct Bucket {
        int order = 0;
        std::vector<Component*> items;
        std::array<std::vector<Component*>, 3> hooks;  // fixed update, update, late update
        bool dirty = false;
    };
    enum class FrameHook { FixedUpdate = 0, Update = 1, LateUpdate = 2 };
    struct TimedDestroy {
        double due;
        ObjectHandle object;
    };

    void Activate(SceneObject& root);
    void Deactivate(SceneObject& root);
    // Stops routines, takes the component out of the frame lists and runs OnDisable.
    void Disable(Component& c);
    void DestroyHook(Component& c);
    void Register(Component& c);
    void Unregister(Component& c);
    void FlushStarts();
    template <typename Hook>
    void ForEachRegistered(Hook&& hook);
    template <typename Hook>
    void ForEachWithHook(FrameHook which, Hook&& hook);
    void ProcessDestroys();
    void Compact();

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<Bucket> buckets_;
    std::vector<ComponentHandle> pendingStart_;
    std::vector<ObjectHandle> destroyObjects_;
    std::vector<ComponentHandle> destroyComponents_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<EngineSystem*> systems_;
    Scheduler scheduler_;
    RoutineRunner routines_;
    double fixedAccumulator_ = 0.0;
    bool inFrame_ = false;
};

}  // namespace engine
