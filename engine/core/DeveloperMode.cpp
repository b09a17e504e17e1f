/*
 * Holds one process-wide flag, off until SetEnabled, that Enabled reads back.
 */
#include "engine/core/DeveloperMode.h"

namespace engine {

namespace {
bool gEnabled = false;
}

bool DeveloperMode::Enabled() {
    return gEnabled;
}

void DeveloperMode::SetEnabled(bool enabled) {
    gEnabled = enabled;
}

}  // namespace engine
