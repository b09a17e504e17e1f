/*
 * Turns real program launching on when this system is constructed and off when it is destroyed,
 * through ExternalProgram's process-wide flag.
 */
#include "engine/platform/desktop/DesktopSessionSystem.h"

#include "engine/core/SystemRegistry.h"
#include "engine/platform/desktop/ExternalProgram.h"

namespace engine {

CROPLINE_REGISTER_SYSTEM(DesktopSessionSystem, "desktop-session", 5, true)

DesktopSessionSystem::DesktopSessionSystem() {
    ExternalProgram::SetLaunching(true);
}

DesktopSessionSystem::~DesktopSessionSystem() {
    ExternalProgram::SetLaunching(false);
}

}  // namespace engine
