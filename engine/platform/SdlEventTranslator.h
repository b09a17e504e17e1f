#pragma once

#include <vector>

#include "engine/input/InputEvent.h"

union SDL_Event;

namespace engine {

// Turns SDL's input events into the engine's. Mouse positions arrive in window points and
// are scaled into drawable pixels; touch positions arrive as fractions of the window.
// Mouse events that SDL makes up from touches are dropped (touches are read as such).
// Returns false for events that are not input.
class SdlEventTranslator {
public:
    SdlEventTranslator() = default;
    void SetScale(float pointsToPixelsX, float pointsToPixelsY, int pixelWidth, int pixelHeight);
    bool Translate(const SDL_Event& event, std::vector<InputEvent>& out);

private:
    int TouchId(long long finger);
    float sx_ = 1, sy_ = 1;
    int width_ = 1, height_ = 1;
    std::vector<long long> fingers_;  // index + 1 is the pointer id
};

}  // namespace engine
