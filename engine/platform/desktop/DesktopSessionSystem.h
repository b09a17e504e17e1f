#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

// Present in window runs only: while it exists, desktop helper programs (the browser for
// addresses, the notification sender) are really started. Headless runs, which leave out
// the systems that need a window, only record what would have been started.
class DesktopSessionSystem : public EngineSystem {
public:
    DesktopSessionSystem();
    ~DesktopSessionSystem() override;
    DesktopSessionSystem(const DesktopSessionSystem&) = delete;
    DesktopSessionSystem& operator=(const DesktopSessionSystem&) = delete;
};

}  // namespace engine
