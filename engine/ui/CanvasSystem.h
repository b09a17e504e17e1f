#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

// Lays out every canvas and builds the frame's UI draw list (CurrentUIDrawList) after the
// late updates; state-tint fades advance here too. Headless runs build the list as well.
class CanvasSystem : public EngineSystem {
public:
    CanvasSystem();
    ~CanvasSystem() override;
    void EndFrame() override;

    // Builds the draw list from the current layout (UILayout::Update first).
    static void BuildDrawList(float gameDelta, float realDelta);
};

}  // namespace engine
