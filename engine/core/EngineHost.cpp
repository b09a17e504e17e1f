/*
 * Builds the world, then creates each registered system and adds it at once, so registry order
 * becomes call order.
 */
#include "engine/core/EngineHost.h"

#include "engine/core/SystemRegistry.h"

namespace engine {

EngineHost::EngineHost(bool withWindow) : world_(std::make_unique<World>()) {
    for (const SystemDesc& desc : SystemRegistry::All()) {
        if (desc.needsWindow && !withWindow) {
            continue;
        }
        systems_.push_back(desc.create());
        world_->AddSystem(*systems_.back());
    }
}

EngineHost::~EngineHost() {
    for (auto& s : systems_) {
        world_->RemoveSystem(*s);
    }
    // Destroy hooks run here while the system objects still exist.
    world_.reset();
    systems_.clear();
}

}  // namespace engine
