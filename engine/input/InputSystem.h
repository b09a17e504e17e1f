#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

// Applies the device input that arrived since the last frame (window events, injected
// events) before any component hook of the frame, and closes the frame's presses after
// it (see Input::BeginFrame and Input::EndFrame).
class InputSystem : public EngineSystem {
public:
    void BeginFrame() override;
    void AfterFrame() override;
};

}  // namespace engine
