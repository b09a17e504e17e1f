/*
 * Registers ContactRecorder once, in a source file, not in the shared header.
 */
#include "PhysicsFixture.h"

namespace physicstest {
CROPLINE_REGISTER_COMPONENT(ContactRecorder)
}
