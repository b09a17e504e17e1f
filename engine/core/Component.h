#pragma once

#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;    // defined by the physics layer
struct Collision;  // defined by the physics layer
class World;

// A behaviour attached to a scene object. The engine calls the hooks below in this order:
// Awake (once, when the object is first active) → OnEnable (when active and enabled) →
// Start (once, before the first frame update, after every Awake of the same load) →
// each frame {FixedUpdate per physics step → contact hooks → Update → LateUpdate} →
// OnDisable → OnDestroy. Hidden objects and disabled components get no frame hooks.
class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    static const TypeInfo& StaticType();
    virtual const TypeInfo& Type() const { return StaticType(); }

    SceneObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;
    const std::string& Name() const;
    HandleTable::Id HandleId() const { return handle_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool Started() const { return started_; }
    // Creation order; within one load it is the order of the scene file.
    std::uint64_t Sequence() const { return sequence_; }

    template <typename T>
    T* GetComponent() const;

    // Delayed and repeating calls of this component's methods by name, in game time. They
    // keep running while the object is hidden and end when the component is destroyed.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float interval);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

    // Stepwise routines; they stop when the object is hidden or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Calls a registered method of this component by name; false (with a logged error)
    // when the type has no such method or the argument does not fit.
    bool CallMethod(std::string_view method, const Value& argument = {});

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

public:
    // Contact hooks; the physics layer calls them on every component of the object.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

private:
    friend class SceneObject;
    friend class World;
    friend struct FrameHookProbe;

    SceneObject* owner_ = nullptr;
    HandleTable::Id handle_{};
    std::uint64_t sequence_ = 0;  // creation order: scene order within one load
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool registered_ = false;  // in the world's frame lists
    bool destroyPending_ = false;
    int listOrder_ = 0;
    std::size_t listIndex_ = 0;
    unsigned frameHooks_ = 0;               // the world's hook lists it is in
    std::size_t hookIndex_[3] = {0, 0, 0};  // its place in each
};

}  // namespace engine

#include "engine/core/SceneObject.h"

namespace engine {
template <typename T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
}  // namespace engine
