#pragma once

#include "engine/core/ComponentRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

// For a component of which one instance serves the whole run (called from its Awake): the
// first one moves its object to the top and marks it to survive scene loads, and becomes
// `instance`; any later one disables itself and destroys its object. True for the one kept.
template <typename T>
bool KeepFirstPersistent(T& self, ComponentRef<T>& instance) {
    if (T* existing = instance.Get(); existing != nullptr && existing != &self) {
        self.SetEnabled(false);
        World::Current().Destroy(self.Owner());
        return false;
    }
    self.Owner().SetParent(nullptr, true);
    World::Current().MarkPersistent(self.Owner());
    instance = &self;
    return true;
}

}  // namespace engine
