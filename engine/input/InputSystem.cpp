/*
 * Ties the input state to the engine's frame: queued events are applied before it, one-frame flags
 * cleared after it.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/FrameOrder.h"
#include "engine/core/SystemRegistry.h"
#include "engine/input/Input.h"

namespace engine {

void InputSystem::BeginFrame() {
    Input::BeginFrame();
}

void InputSystem::AfterFrame() {
    Input::EndFrame();
}

CROPLINE_REGISTER_SYSTEM(InputSystem, "input", engine::frame_order::kInputSystem, false)

}  // namespace engine
