#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

// The engine systems a running game needs (physics, input, tweens, UI, audio, drawing),
// each registered once from its own .cpp. The game host makes them in `order` (the table
// in engine/core/FrameOrder.h) and adds them to the world; headless runs leave out those
// that need a window.
struct SystemDesc {
    std::string name;
    int order = 0;
    bool needsWindow = false;
    std::function<std::unique_ptr<EngineSystem>()> create;
};

class SystemRegistry {
public:
    static bool Add(SystemDesc desc);
    // Sorted by order, then name.
    static std::vector<SystemDesc> All();
};

}  // namespace engine

// In a system's .cpp: CROPLINE_REGISTER_SYSTEM(PhysicsSystem, "physics", 100, false)
#define CROPLINE_REGISTER_SYSTEM(TypeName, Label, Order, NeedsWindow)                      \
    namespace {                                                                            \
    [[maybe_unused]] const bool kCroplineSystem##TypeName = ::engine::SystemRegistry::Add( \
        {Label, Order, NeedsWindow,                                                        \
         [] { return std::unique_ptr<::engine::EngineSystem>(new TypeName()); }});         \
    }
