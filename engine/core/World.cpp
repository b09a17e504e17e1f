/*
 * Runs component lifetimes and the frame loop over two scenes, one replaceable and one that stays.
 * Switching a subtree on runs Awake and OnEnable and files its enabled components in buckets
 * sorted by execution order; FlushStarts then runs Start, and the frame hooks reach started
 * components through those buckets. Destroy queues handles, and ProcessDestroys later runs the
 * hooks and frees the objects. Slots emptied by Unregister stay null until Compact, so positions
 * in a list do not shift while hooks run. Activation, start and teardown hold handles and look
 * them up again, because a hook can remove or hide other components. Copying subtrees and
 * searching active objects build on the same scenes.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"

namespace engine {
namespace {

// Set by the constructor and cleared as the destructor's last step; it does not own the world.
World* g_current = nullptr;

// A hook that throws is logged against its component and the frame goes on: one faulty
// component must not take the game down.
template <typename F>
void Guard(Component& c, const char* hook, F&& f) {
    // Catches std::exception and what derives from it; a throw of another type passes through to
    // the caller.
    try {
        f();
    } catch (const std::exception& ex) {
        // The message reads the component after its hook has thrown, so the component must still
        // exist at that point.
        Log::Error(std::string("Exception in ") + c.Type().name + "." + hook + " on " +
                   c.Owner().Path() + ": " + ex.what());
    }
}

// Parents come before children. An object that is switched off hides its whole subtree, but the
// ancestors of the starting object are not looked at here, so Activate checks ActiveInHierarchy
// itself.
void CollectActive(SceneObject& object, std::vector<Component*>& out) {
    if (!object.ActiveSelf()) {
        return;
    }
    for (const auto& c : object.Components()) {
        out.push_back(c.get());
    }
    for (const auto& child : object.Children()) {
        CollectActive(*child, out);
    }
}

// Takes in switched-off objects too: a component may have run Awake earlier and been hidden since,
// and it still needs its OnDestroy.
void CollectAll(SceneObject& object, std::vector<Component*>& out) {
    for (const auto& c : object.Components()) {
        out.push_back(c.get());
    }
    for (const auto& child : object.Children()) {
        CollectAll(*child, out);
    }
}

// Hook order between components: by their type's execution order, then scene order.
bool ByOrder(const Component* a, const Component* b) {
    int oa = a->Type().executionOrder, ob = b->Type().executionOrder;
    return oa != ob ? oa < ob : a->Sequence() < b->Sequence();
}

}  // namespace

World::World()
    : active_(std::make_unique<Scene>("Untitled")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    assert(!g_current && "only one world runs at a time");
    g_current = this;
    active_->live_ = true;
    persistent_->live_ = true;
}

// Both teardowns run while g_current is still set, so destroy hooks can call World::Current().
// Delayed calls and routines are dropped before the scenes are freed, while the objects they may
// concern still exist.
World::~World() {
    // Quitting: every live object gets its disable and destroy hooks, persistent ones last.
    TearDown(active_->Root());
    TearDown(persistent_->Root());
    scheduler_.Clear();
    routines_.Clear();
    active_.reset();
    persistent_.reset();
    g_current = nullptr;
}

World& World::Current() {
    assert(g_current && "no world is running: make an engine::World first");
    return *g_current;
}

World* World::CurrentOrNull() {
    return g_current;
}

// Keeps a bare pointer, so the system must be removed before it dies. Systems are called in the
// order they were added. Frame walks this list with range-for loops, so adding or removing must
// not happen inside a system's own callback.
void World::AddSystem(EngineSystem& system) {
    systems_.push_back(&system);
}

void World::RemoveSystem(EngineSystem& system) {
    std::erase(systems_, &system);
}

// ---------------------------------------------------------------------------------------
// Activation

void World::Activate(SceneObject& root) {
    std::vector<Component*> list;
    CollectActive(root, list);
    std::stable_sort(list.begin(), list.end(), ByOrder);
    // Awake and OnEnable run arbitrary code, so the raw pointers are turned into handles before
    // the first hook; a handle reads empty once its component is gone.
    std::vector<ComponentHandle> handles(list.begin(), list.end());
    for (ComponentHandle& h : handles) {
        Component* c = h.Get();
        // An earlier hook may have hidden, destroyed or disabled this one meanwhile.
        if (!c || c->destroyPending_ || !c->Owner().ActiveInHierarchy()) {
            continue;
        }
        // Awake runs once per component, even on one that is not enabled; enabled_ matters only
        // for the step after it. The flag is set before the call so that a nested activation from
        // inside Awake does not run it again.
        if (!c->awoken_) {
            c->awoken_ = true;
            Guard(*c, "Awake", [&] { c->Awake(); });
            c = h.Get();
            if (!c || !c->Owner().ActiveInHierarchy()) {
                continue;
            }
        }
        // Awake may already have switched the component on through ComponentEnabledChanged, which
        // registers it and runs OnEnable. Testing registered_ keeps OnEnable from running twice.
        if (c->enabled_ && !c->registered_) {
            Register(*c);
            Guard(*c, "OnEnable", [&] { c->OnEnable(); });
        }
    }
}

// Uses CollectAll because CollectActive would return at once for a root already marked inactive.
// The hooks run in scene order here, not sorted by execution order as in Activate.
void World::Deactivate(SceneObject& root) {
    std::vector<Component*> list;
    CollectAll(root, list);
    std::vector<ComponentHandle> handles(list.begin(), list.end());
    for (ComponentHandle& h : handles) {
        if (Component* c = h.Get()) {
            Disable(*c);
        }
    }
}

// Routines are stopped even when the component is not registered, while OnDisable runs only to
// pair with an earlier registration. Unregistering comes first, so the component is already out of
// the frame lists when its hook runs.
void World::Disable(Component& c) {
    routines_.StopAll(c);
    if (c.registered_) {
        Unregister(c);
        Guard(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

// A component that never had Awake, such as one on an object that was never active, gets no
// OnDestroy either.
void World::DestroyHook(Component& c) {
    if (c.awoken_) {
        c.awoken_ = false;  // OnDestroy runs once even if teardown is asked again
        Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
}

void World::ObjectActivationChanged(SceneObject& object, bool nowActive) {
    if (nowActive) {
        Activate(object);
    } else {
        Deactivate(object);
    }
}

// On an inactive owner nothing happens yet: Awake waits until Activate reaches the object. The
// handle is looked up after Awake because that hook may have removed the component or hidden its
// owner.
void World::ComponentAdded(Component& component) {
    if (component.Owner().ActiveInHierarchy()) {
        ComponentHandle h(&component);
        component.awoken_ = true;
        Guard(component, "Awake", [&] { component.Awake(); });
        Component* c = h.Get();
        if (c && c->enabled_ && !c->registered_ && c->Owner().ActiveInHierarchy()) {
            Register(*c);
            Guard(*c, "OnEnable", [&] { c->OnEnable(); });
        }
    }
}

// Before Awake, or under an inactive object, the new setting has no effect here; Activate reads
// enabled_ when the object comes on. Unlike Disable, this path does not stop the component's
// routines.
void World::ComponentEnabledChanged(Component& c, bool enabled) {
    if (!c.awoken_ || !c.Owner().ActiveInHierarchy()) {
        return;
    }
    if (enabled && !c.registered_) {
        Register(c);
        Guard(c, "OnEnable", [&] { c.OnEnable(); });
    } else if (!enabled && c.registered_) {
        Unregister(c);
        Guard(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void World::Register(Component& c) {
    int order = c.Type().executionOrder;
    // Keeps the buckets sorted with one per order. With buckets -100, 0 and 50, order 10 lands on
    // 50 and a new bucket is inserted before it; order 0 finds its own bucket and reuses it.
    auto it = std::lower_bound(buckets_.begin(), buckets_.end(), order,
                               [](const Bucket& b, int o) { return b.order < o; });
    if (it == buckets_.end() || it->order != order) {
        it = buckets_.insert(it, Bucket{order, {}, {}, false});
    }
    c.registered_ = true;
    c.listOrder_ = order;
    // The component remembers its bucket order and slot so that Unregister can clear the slot
    // without searching the list. Compact rewrites the slot when entries move.
    c.listIndex_ = it->items.size();
    it->items.push_back(&c);
    const TypeInfo& type = c.Type();
    // The hook mask describes exactly the C++ class the type info was made for. If the object's
    // real class differs, for instance a subclass sharing its base's type info, the mask could
    // miss an override, so the component is listed for every frame hook.
    c.frameHooks_ =
        type.cppType && *type.cppType == typeid(c) ? type.frameHooks : TypeInfo::kEveryFrameHook;
    for (std::size_t h = 0; h < it->hooks.size(); ++h) {
        // Bit h stands for the FrameHook with value h. A mask of 5 has bits 0 and 2 set, which
        // lists the component for FixedUpdate and LateUpdate but not Update. Unregister reads the
        // same stored mask.
        if (c.frameHooks_ & (1u << h)) {
            c.hookIndex_[h] = it->hooks[h].size();
            it->hooks[h].push_back(&c);
        }
    }
    // started_ stays set after a disable, so a component enabled again is not queued for a second
    // Start. Toggling it before its Start can queue it twice; FlushStarts skips the repeat.
    if (!c.started_) {
        pendingStart_.emplace_back(&c);
    }
}

void World::Unregister(Component& c) {
    for (Bucket& b : buckets_) {
        if (b.order == c.listOrder_) {
            assert(c.listIndex_ < b.items.size() && b.items[c.listIndex_] == &c);
            // The slot is cleared, not erased: erasing would shift later entries, making their
            // stored indexes wrong and causing a running hook loop to skip one.
            b.items[c.listIndex_] = nullptr;
            for (std::size_t h = 0; h < b.hooks.size(); ++h) {
                if (c.frameHooks_ & (1u << h)) {
                    assert(b.hooks[h][c.hookIndex_[h]] == &c);
                    b.hooks[h][c.hookIndex_[h]] = nullptr;
                }
            }
            b.dirty = true;
            break;
        }
    }
    c.registered_ = false;
}

// Closes the gaps and renumbers the survivors, keeping their order. Clearing slot 1 of three
// leaves the third component at index 1. It must not run while a hook loop is walking these lists,
// since that loop counts on the old length.
void World::Compact() {
    for (Bucket& b : buckets_) {
        if (!b.dirty) {
            continue;
        }
        std::erase(b.items, nullptr);
        for (std::size_t i = 0; i < b.items.size(); ++i) {
            b.items[i]->listIndex_ = i;
        }
        for (std::size_t h = 0; h < b.hooks.size(); ++h) {
            std::erase(b.hooks[h], nullptr);
            for (std::size_t i = 0; i < b.hooks[h].size(); ++i) {
                b.hooks[h][i]->hookIndex_[h] = i;
            }
        }
        b.dirty = false;
    }
}

void World::FlushStarts() {
    // Starts may enable further components; those start in the same flush.
    for (int round = 0; round < 64 && !pendingStart_.empty(); ++round) {
        std::vector<ComponentHandle> batch;
        // The queue is swapped out because a Start can register more components, which push onto
        // pendingStart_. They form the next round, after the current batch. The limit of 64 rounds
        // stops components that keep enabling new ones from hanging the frame; what remains waits
        // for the next flush.
        batch.swap(pendingStart_);
        std::vector<Component*> list;
        for (ComponentHandle& h : batch) {
            if (Component* c = h.Get()) {
                list.push_back(c);
            }
        }
        std::sort(list.begin(), list.end(), ByOrder);
        std::vector<ComponentHandle> handles(list.begin(), list.end());
        for (ComponentHandle& h : handles) {
            Component* c = h.Get();
            // started_ is left false for a component that is not registered, which is what lets
            // Register queue it again later.
            if (!c || c->started_ || !c->registered_) {
                continue;  // a component disabled before its start starts when enabled again
            }
            c->started_ = true;
            Guard(*c, "Start", [&] { c->Start(); });
        }
    }
}

template <typename Hook>
void World::ForEachRegistered(Hook&& hook) {
    for (std::size_t bi = 0; bi < buckets_.size(); ++bi) {
        // The length is read once, so a component appended to this list by a hook is not visited
        // in this pass. Entries are read by index each time because an append may move the
        // vector's storage.
        std::size_t count = buckets_[bi].items.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = buckets_[bi].items[i];
            if (c && c->started_) {
                hook(*c);
            }
        }
    }
}

template <typename Hook>
void World::ForEachWithHook(FrameHook which, Hook&& hook) {
    const auto h = static_cast<std::size_t>(which);
    for (std::size_t bi = 0; bi < buckets_.size(); ++bi) {
        std::size_t count = buckets_[bi].hooks[h].size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = buckets_[bi].hooks[h][i];
            // The slot is null if the component was disabled earlier in the frame. One enabled but
            // not yet started is skipped, so its frame hooks do not run before Start.
            if (c && c->started_) {
                hook(*c);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// The frame

void World::Frame(float realDelta) {
    inFrame_ = true;
    ++Time::frameCount_;  // frame N runs with FrameCount() == N, from 1
    // Game time takes the clamped and scaled delta, real time the raw one. With a MaximumFrameTime
    // of 0.1 and a scale of 0.5, a hitch of 2 seconds adds 2 to realTime_ but 0.05 to gameTime_.
    // The clamp also limits how many fixed steps one slow frame can cause.
    float real = std::clamp(realDelta, 0.0f, Time::MaximumFrameTime);
    Time::unscaledDelta_ = real;
    Time::delta_ = real * Time::scale_;
    Time::realTime_ += realDelta;
    Time::gameTime_ += static_cast<double>(Time::delta_);
    fixedAccumulator_ += static_cast<double>(Time::delta_);

    for (EngineSystem* s : systems_) {
        s->BeginFrame();
    }
    FlushStarts();

    const double step = Time::fixedDelta_;
    // Time short of a whole step is carried into the next frame. With a step of 0.02, a delta of
    // 0.05 runs two steps and leaves about 0.01; a delta of 0.01 may run none.
    while (fixedAccumulator_ >= step) {
        fixedAccumulator_ -= step;
        Time::inFixedStep_ = true;
        ForEachWithHook(FrameHook::FixedUpdate,
                        [](Component& c) { Guard(c, "FixedUpdate", [&] { c.FixedUpdate(); }); });
        for (EngineSystem* s : systems_) {
            s->FixedStep(Time::fixedDelta_);
        }
        Time::inFixedStep_ = false;
        // Components enabled during this step get their Start now and so take part in the next
        // step of the same frame.
        FlushStarts();
    }

    FlushStarts();
    ForEachWithHook(FrameHook::Update,
                    [](Component& c) { Guard(c, "Update", [&] { c.Update(); }); });
    // Delayed calls and routines run between Update and LateUpdate, so LateUpdate sees their
    // effects in the same frame.
    scheduler_.RunDue(Time::gameTime_);
    routines_.Advance();
    for (EngineSystem* s : systems_) {
        s->AfterUpdate();
    }
    ForEachWithHook(FrameHook::LateUpdate,
                    [](Component& c) { Guard(c, "LateUpdate", [&] { c.LateUpdate(); }); });
    for (EngineSystem* s : systems_) {
        s->EndFrame();
    }

    // Due times are in game time, so a time scale of 0 holds them back. Destroy without a delay
    // only queues the object and runs no hooks, so timedDestroys_ does not change under this
    // iterator. An entry whose object is already gone is simply dropped.
    for (auto it = timedDestroys_.begin(); it != timedDestroys_.end();) {
        if (it->due <= Time::gameTime_) {
            if (SceneObject* o = it->object.Get()) {
                Destroy(*o);
            }
            it = timedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    // Destroying clears slots in the frame lists, so Compact follows it, at a point where this
    // frame's hook loops are done.
    ProcessDestroys();
    Compact();
    for (EngineSystem* s : systems_) {
        s->AfterFrame();
    }
    inFrame_ = false;
}

// ---------------------------------------------------------------------------------------
// Destroying

void World::Destroy(SceneObject& object, float delay) {
    // A delay of 2.5 at game time 10 is due in the first frame whose game time reaches 12.5. The
    // object is not marked pending meanwhile, so an immediate Destroy can still take it sooner.
    // Zero and negative delays both mean the end of the frame.
    if (delay > 0.0f) {
        timedDestroys_.push_back({Time::gameTime_ + delay, object.Handle()});
        return;
    }
    if (object.destroyPending_) {
        return;
    }
    // The flag keeps a second call from queueing the object again. Called outside a frame, the
    // request waits for the next ProcessDestroys, from Frame or ReplaceActiveScene.
    object.destroyPending_ = true;
    destroyObjects_.push_back(object.Handle());
}

void World::Destroy(Component& component) {
    if (component.destroyPending_) {
        return;
    }
    component.destroyPending_ = true;
    destroyComponents_.emplace_back(&component);
}

// Every OnDisable in the subtree comes before the first OnDestroy. Nothing is freed here; the
// caller does that afterwards.
void World::TearDown(SceneObject& object) {
    Deactivate(object);
    std::vector<Component*> list;
    CollectAll(object, list);
    std::vector<ComponentHandle> handles(list.begin(), list.end());
    for (ComponentHandle& h : handles) {
        if (Component* c = h.Get()) {
            DestroyHook(*c);
        }
    }
}

void World::ProcessDestroys() {
    // Destroy hooks may destroy more; keep going until nothing is left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<ComponentHandle> comps;
        // The queue is swapped out first, since destroy hooks may append to it; their additions
        // are handled in the next turn of the outer loop.
        comps.swap(destroyComponents_);
        for (ComponentHandle& h : comps) {
            Component* c = h.Get();
            if (!c) {
                continue;
            }
            Disable(*c);
            DestroyHook(*c);
            // The hooks may have led to the component's removal, so the handle is read again.
            // Erasing the owner's unique_ptr is what frees the component, and by then Disable has
            // taken it out of the frame lists.
            if ((c = h.Get())) {
                SceneObject& owner = c->Owner();
                auto& list = owner.components_;
                list.erase(std::remove_if(
                               list.begin(), list.end(),
                               [&](const std::unique_ptr<Component>& p) { return p.get() == c; }),
                           list.end());
            }
        }
        std::vector<ObjectHandle> objs;
        objs.swap(destroyObjects_);
        for (ObjectHandle& h : objs) {
            SceneObject* o = h.Get();
            if (!o) {
                continue;
            }
            TearDown(*o);
            if ((o = h.Get())) {
                // Detach passes ownership of the object and its subtree to this pointer, and
                // resetting it frees them.
                std::unique_ptr<SceneObject> doomed = o->GetScene()->Detach(*o);
                doomed.reset();
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// Scenes

void World::ReplaceActiveScene(std::unique_ptr<Scene> scene) {
    ProcessDestroys();
    std::unique_ptr<Scene> old = std::move(active_);
    // The new scene is installed before the old one is torn down, so lookups made by the old
    // objects' destroy hooks already search the new scene, though its objects have not been
    // activated here yet.
    active_ = std::move(scene);
    TearDown(old->Root());
    // Handles into the old scene read empty from here on.
    old.reset();
    Compact();
    active_->live_ = true;
    active_->Root().SetSceneRecursive(active_.get());
    Activate(active_->Root());
    for (EngineSystem* s : systems_) {
        s->SceneReplaced();
    }
}

void World::MarkPersistent(SceneObject& object) {
    if (object.GetScene() == persistent_.get()) {
        return;
    }
    // Climbs to the ancestor directly under the scene root, because whole top-level trees are
    // moved. Marking C in A/B/C moves A with everything below it and logs a warning.
    SceneObject* top = &object;
    while (top->Parent() && top->Parent() != &top->GetScene()->Root()) {
        top = top->Parent();
    }
    if (top != &object) {
        Log::Warning("Only top-level objects survive scene loads; keeping " + top->Path() +
                     " with its child " + object.Name());
    }
    Scene* from = top->GetScene();
    if (!from) {
        return;
    }
    std::unique_ptr<SceneObject> moved = from->Detach(*top);
    persistent_->Adopt(std::move(moved));
}

// ---------------------------------------------------------------------------------------
// Copies

namespace {

void CloneTree(const SceneObject& from, SceneObject& to,
               std::unordered_map<std::uint64_t, HandleTable::Id>& remap,
               std::vector<std::pair<const Component*, Component*>>& pairs);

// Packs the index into the upper 32 bits and the generation below it: index 5 with generation 2
// gives 0x0000000500000002. With the generation in the key, a stale handle does not match a newer
// object in the same slot.
std::uint64_t Key(HandleTable::Id id) {
    return (std::uint64_t{id.index} << 32) | id.generation;
}

// Redirects handles found in the map to their copies and leaves the others alone, so a reference
// to something outside the copied subtree still points there. Lists and records are rebuilt item
// by item, because copying a Value that holds one would share its storage with the original.
Value Remap(const Value& v, const std::unordered_map<std::uint64_t, HandleTable::Id>& remap) {
    if (const ObjectHandle* h = v.As<ObjectHandle>()) {
        auto it = remap.find(Key(h->Id()));
        return it == remap.end() ? v : Value(ObjectHandle(it->second));
    }
    if (const ComponentHandle* h = v.As<ComponentHandle>()) {
        auto it = remap.find(Key(h->Id()));
        return it == remap.end() ? v : Value(ComponentHandle(it->second));
    }
    if (const ValueList* l = v.AsList()) {
        ValueList out;
        for (const Value& item : l->items) {
            out.items.push_back(Remap(item, remap));
        }
        return Value(std::move(out));
    }
    if (const ValueRecord* r = v.AsRecord()) {
        ValueRecord out;
        for (const auto& [k, item] : r->fields) {
            out.fields.emplace_back(k, Remap(item, remap));
        }
        return Value(std::move(out));
    }
    if (const PersistentCallList* calls = v.AsCalls()) {
        PersistentCallList out = *calls;
        for (PersistentCall& call : out.calls) {
            auto it = remap.find(Key(call.target.Id()));
            if (it != remap.end()) {
                call.target = ObjectHandle(it->second);
            }
        }
        return Value(std::move(out));
    }
    return v;
}

// Builds the objects and components and records each original id with its copy's id, but copies no
// reflected fields. The pairs list lets Instantiate fill those in afterwards.
void CloneTree(const SceneObject& from, SceneObject& to,
               std::unordered_map<std::uint64_t, HandleTable::Id>& remap,
               std::vector<std::pair<const Component*, Component*>>& pairs) {
    remap[Key(from.HandleId())] = to.HandleId();
    to.SetTag(from.Tag());
    to.SetLayer(from.Layer());
    to.GetTransform().SetLocalPosition(from.GetTransform().LocalPosition());
    to.GetTransform().SetLocalRotation(from.GetTransform().LocalRotation());
    to.GetTransform().SetLocalScale(from.GetTransform().LocalScale());
    for (const auto& c : from.Components()) {
        const TypeInfo& type = c->Type();
        // A type that cannot be created by reflection is left out of the copy. It gets no map
        // entry either, so references to it keep pointing at the original component.
        if (!type.createComponent) {
            continue;
        }
        Component* copy = to.AddComponent(type);
        copy->SetEnabled(c->Enabled());
        remap[Key(c->HandleId())] = copy->HandleId();
        pairs.emplace_back(c.get(), copy);
    }
    for (const auto& child : from.Children()) {
        auto* made = to.GetScene()->CreateObject(child->Name(), &to);
        made->SetActive(child->ActiveSelf());
        CloneTree(*child, *made, remap, pairs);
    }
}

}  // namespace

SceneObject* World::Instantiate(const SceneObject& original, SceneObject* parent) {
    // The copy is built detached (no hooks), filled in, then placed and activated.
    Scene staging("staging");
    SceneObject* copy = staging.CreateObject(original.Name());
    copy->SetActive(original.ActiveSelf());
    std::unordered_map<std::uint64_t, HandleTable::Id> remap;
    std::vector<std::pair<const Component*, Component*>> pairs;
    CloneTree(original, *copy, remap, pairs);
    // Fields are copied only once the whole tree exists: a parent's field may refer to a child
    // that CloneTree makes later, and Remap would not find it before then. A field that cannot be
    // set is logged and the remaining ones are still copied.
    for (auto& [from, to] : pairs) {
        for (const FieldInfo& f : from->Type().fields) {
            std::string error;
            if (!f.set(to, Remap(f.get(from), remap), error)) {
                Log::Error("Copying " + original.Name() + ": field " + from->Type().name + "." +
                           f.name + ": " + error);
            }
        }
    }
    // Keep the world pose of the original when it goes to the top of the scene.
    if (!parent) {
        copy->GetTransform().SetLocalPosition(original.GetTransform().Position());
        copy->GetTransform().SetLocalRotation(original.GetTransform().Rotation());
    }
    Scene& target = parent ? *parent->GetScene() : *active_;
    // The copy has to leave staging before this function returns, since the local scene is
    // destroyed then. The target scene owns the copy, and the returned pointer only refers to it.
    std::unique_ptr<SceneObject> detached = staging.Detach(*copy);
    return target.Adopt(std::move(detached), parent);
}

// ---------------------------------------------------------------------------------------
// Pause, focus, finding

void World::SetApplicationPause(bool paused) {
    // Goes through the full item lists, so it reaches started, registered components whichever
    // frame hooks they have.
    ForEachRegistered([&](Component& c) {
        Guard(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
    });
}

void World::SetApplicationFocus(bool focused) {
    ForEachRegistered([&](Component& c) {
        Guard(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focused); });
    });
}

namespace {
// Visits an object before its children and skips inactive subtrees. A visitor returning true ends
// the walk at once; one that collects several results returns false throughout.
template <typename F>
bool Walk(SceneObject& o, F&& visit) {
    if (!o.ActiveSelf()) {
        return false;
    }
    if (visit(o)) {
        return true;
    }
    for (const auto& child : o.Children()) {
        if (Walk(*child, visit)) {
            return true;
        }
    }
    return false;
}

SceneObject* FindPath(SceneObject& root, std::string_view path) {
    // "/A/B" or "A/B": a path from the top of a scene, through active objects.
    if (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    // One leading slash is dropped, so "/A/B" and "A/B" look up the same path. An empty path or a
    // lone "/" finds nothing.
    return path.empty() ? nullptr : root.FindChild(path, true);
}
}  // namespace

SceneObject* World::FindObject(std::string_view nameOrPath) {
    Scene* scenes[] = {active_.get(), persistent_.get()};
    // Any slash selects path lookup, so "/Door" is looked up from the top of each scene, while
    // "Door" matches an object of that name at any depth. With equal names, the active scene wins
    // over the persistent one.
    if (nameOrPath.find('/') != std::string_view::npos) {
        for (Scene* s : scenes) {
            if (SceneObject* o = FindPath(s->Root(), nameOrPath)) {
                return o;
            }
        }
        return nullptr;
    }
    SceneObject* found = nullptr;
    for (Scene* s : scenes) {
        for (const auto& top : s->Root().Children()) {
            if (Walk(*top, [&](SceneObject& o) {
                    if (o.Name() == nameOrPath) {
                        found = &o;
                    }
                    return found != nullptr;
                })) {
                return found;
            }
        }
    }
    return nullptr;
}

SceneObject* World::FindWithTag(std::string_view tag) {
    for (Scene* s : {active_.get(), persistent_.get()}) {
        SceneObject* found = nullptr;
        for (const auto& top : s->Root().Children()) {
            if (Walk(*top, [&](SceneObject& o) {
                    if (o.CompareTag(tag)) {
                        found = &o;
                    }
                    return found != nullptr;
                })) {
                return found;
            }
        }
    }
    return nullptr;
}

// Results are in scene order, active scene first; the list is empty when nothing matches.
std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    for (Scene* s : {active_.get(), persistent_.get()}) {
        for (const auto& top : s->Root().Children()) {
            Walk(*top, [&](SceneObject& o) {
                if (o.CompareTag(tag)) {
                    out.push_back(&o);
                }
                return false;
            });
        }
    }
    return out;
}

Component* World::FindComponentOfType(const TypeInfo& type) {
    for (Scene* s : {active_.get(), persistent_.get()}) {
        Component* found = nullptr;
        for (const auto& top : s->Root().Children()) {
            if (Walk(*top, [&](SceneObject& o) {
                    // Overwritten for each object visited, so it is null again whenever the walk
                    // moves on.
                    found = o.GetComponent(type);
                    return found != nullptr;
                })) {
                return found;
            }
        }
    }
    return nullptr;
}

std::vector<Component*> World::FindComponentsOfType(const TypeInfo& type) {
    std::vector<Component*> out;
    for (Scene* s : {active_.get(), persistent_.get()}) {
        for (const auto& top : s->Root().Children()) {
            Walk(*top, [&](SceneObject& o) {
                for (const auto& c : o.Components()) {
                    // IsA also accepts types derived from the requested one, and an object with
                    // several matching components contributes each of them.
                    if (c->Type().IsA(type)) {
                        out.push_back(c.get());
                    }
                }
                return false;
            });
        }
    }
    return out;
}

}  // namespace engine
