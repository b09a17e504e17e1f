#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/World.h"

namespace engine {

// A world with the engine systems a running game has: every registered system, made in
// its order (engine/core/FrameOrder.h) and added to the world; those that need a window
// are left out of a headless host. The game host, the benchmarks and the soak run build
// their world this way, so they run the frame the game runs.
class EngineHost {
public:
    explicit EngineHost(bool withWindow);
    // The systems leave the world first, then the world goes (its scenes' destroy hooks
    // run), then the systems.
    ~EngineHost();
    EngineHost(const EngineHost&) = delete;
    EngineHost& operator=(const EngineHost&) = delete;

    World& GetWorld() { return *world_; }
    void Frame(float realDelta) { world_->Frame(realDelta); }

private:
    std::unique_ptr<World> world_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
};

}  // namespace engine
