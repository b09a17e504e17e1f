/*
 * Ties the process-wide launch switch of ExternalProgram to this object's lifetime: construction
 * turns it on and destruction turns it off, after which Run only records requests again.
 */
#include "engine/platform/desktop/DesktopSessionSystem.h"

#include "engine/core/FrameOrder.h"
#include "engine/core/SystemRegistry.h"
#include "engine/platform/desktop/ExternalProgram.h"

namespace engine {

CROPLINE_REGISTER_SYSTEM(DesktopSessionSystem, "desktop-session",
                         engine::frame_order::kDesktopSessionSystem, true)

DesktopSessionSystem::DesktopSessionSystem() {
    ExternalProgram::SetLaunching(true);
}

DesktopSessionSystem::~DesktopSessionSystem() {
    ExternalProgram::SetLaunching(false);
}

}  // namespace engine
