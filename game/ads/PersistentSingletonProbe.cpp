/*
 * Keeps one probe through a static reference that both Instance and Awake set. Instance returns
 * the living probe, adopts one found in the world or builds one; Awake either claims the reference
 * or destroys its own object.
 */
#include "game/ads/PersistentSingletonProbe.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(PersistentSingletonProbe)

PersistentSingletonProbe& PersistentSingletonProbe::Instance() {
    if (PersistentSingletonProbe* living = instance_.Get()) {
        return *living;
    }
    engine::World& world = engine::World::Current();
    if (auto* found = world.FindObjectOfType<PersistentSingletonProbe>()) {
        instance_ = found;
        return *found;
    }
    engine::SceneObject* holder =
        world.ActiveScene().CreateObject(PersistentSingletonProbe::StaticType().name);
    auto* made = holder->AddComponent<PersistentSingletonProbe>();
    instance_ = made;  // its Awake has run already when the object is active
    return *made;
}

void PersistentSingletonProbe::Awake() {
    PersistentSingletonProbe* living = instance_.Get();
    // The comparison with `this` lets a probe that Instance has already recorded carry on instead
    // of destroying itself.
    if (living != nullptr && living != this) {
        engine::World::Current().Destroy(Owner());
        return;
    }
    engine::Log::Debug("This Will Get Called One Time Only, No Matter What Happens");
    instance_ = this;
    // Detached first, so that the persistent mark goes on an object without a parent.
    if (Owner().Parent() != nullptr) {
        Owner().SetParent(nullptr);
    }
    engine::World::Current().MarkPersistent(Owner());
}

}  // namespace game
