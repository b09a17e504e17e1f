/*
 * Implements what every component shares: its handle, its enabled state, and calls to its methods
 * by name. Timers and routines are kept by the current world, with this component passed as their
 * owner, so those calls need a world to exist. Method names are looked up in the component's own
 * registered type, and a failed lookup is logged instead of thrown. Owner-based accessors such as
 * GetTransform need the component to be attached to an object first.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

const TypeInfo& Component::StaticType() {
    static const TypeInfo& info = []() -> const TypeInfo& {
        // Never freed, so references to the type stay valid until the program ends, even during
        // static destruction.
        auto* t = new TypeInfo();
        t->name = "Component";
        t->kind = TypeKind::Component;
        TypeBuilder<Component> b(*t);
        return *t;
    }();
    return info;
}
namespace {
[[maybe_unused]] const bool kRegisteredComponent =
    (TypeRegistry::Add(Component::StaticType()), true);
}

Component::Component() {
    // The handle is taken at construction and released in the destructor; weak references resolve
    // through it and so never touch a dead component.
    handle_ = HandleTable::Acquire(this);
}

Component::~Component() {
    HandleTable::Release(handle_);
}

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

const std::string& Component::Name() const {
    return owner_->Name();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // The flag is already stored by now; the world is told only when the object is in a live
    // scene. For a component not yet in one, setting the flag is all that happens.
    if (owner_ && owner_->GetScene() && owner_->GetScene()->IsLive() && World::CurrentOrNull()) {
        World::Current().ComponentEnabledChanged(*this, enabled);
    }
}

bool Component::IsActiveAndEnabled() const {
    // Reads the world's registration rather than `enabled_`, so an enabled component outside the
    // frame lists reports false.
    return registered_;
}

namespace {
// Looks up a method for a timer. Timers have no argument to pass, so a method that takes one is
// refused here, when scheduled, and not when the call falls due.
const MethodInfo* MethodFor(const Component& c, std::string_view method, const char* what) {
    const MethodInfo* m = c.Type().FindMethod(method);
    if (!m) {
        Log::Error(std::string(what) + ": " + c.Type().name + " has no method " +
                   std::string(method));
        return nullptr;
    }
    if (m->arg != ArgKind::None) {
        Log::Error(std::string(what) + ": " + c.Type().name + "." + std::string(method) +
                   " takes an argument and cannot be called by a timer");
        return nullptr;
    }
    return m;
}
}  // namespace

void Component::Invoke(std::string_view method, float delay) {
    if (const MethodInfo* m = MethodFor(*this, method, "Invoke")) {
        // The due time is absolute game time, and a negative delay counts as 0. The interval of -1
        // sets a single call apart from a repeating one, whose interval is never below 0.
        World::Current().Calls().Add(*this, *m, Time::GameTime() + std::max(0.0f, delay), -1.0);
    }
}

void Component::InvokeRepeating(std::string_view method, float delay, float interval) {
    if (const MethodInfo* m = MethodFor(*this, method, "InvokeRepeating")) {
        World::Current().Calls().Add(*this, *m, Time::GameTime() + std::max(0.0f, delay),
                                     std::max(0.0f, interval));
    }
}

void Component::CancelInvoke() {
    World::Current().Calls().Cancel(*this);
}

void Component::CancelInvoke(std::string_view method) {
    // An empty name cancels nothing; the overload without arguments is the one that cancels
    // everything.
    if (!method.empty()) {
        World::Current().Calls().Cancel(*this, method);
    }
}

bool Component::IsInvoking(std::string_view method) const {
    return World::Current().Calls().IsPending(*this, method);
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!owner_ || !owner_->ActiveInHierarchy()) {
        Log::Error("Routine not started: " + (owner_ ? owner_->Path() : std::string("?")) +
                   " is hidden");
        // 0 tells the caller that no routine was started.
        return 0;
    }
    return World::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    World::Current().Routines().Stop(id);
}

void Component::StopAllRoutines() {
    World::Current().Routines().StopAll(*this);
}

bool Component::CallMethod(std::string_view method, const Value& argument) {
    const MethodInfo* m = Type().FindMethod(method);
    if (!m) {
        Log::Error(Type().name + " has no method " + std::string(method));
        return false;
    }
    // Most calls already carry the parameter's kind: pass them on without a copy.
    Value converted;
    const Value* arg = &argument;
    // `converted` is declared outside this block because `arg` may point to it until the call is
    // made.
    if (!ArgumentFits(m->arg, argument)) {
        if (!ConvertArgument(m->arg, argument, converted)) {
            Log::Error(Type().name + "." + m->name + " takes " + ArgKindName(m->arg) + ", not " +
                       argument.KindName());
            return false;
        }
        arg = &converted;
    }
    // An exception derived from std::exception is logged and reported as false, so a failing
    // method does not unwind into the caller.
    try {
        m->invoke(this, *arg);
    } catch (const std::exception& ex) {
        Log::Error("Exception in " + Type().name + "." + m->name + ": " + ex.what());
        return false;
    }
    return true;
}

}  // namespace engine
