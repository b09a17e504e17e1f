#pragma once

#include <string>
#include <vector>

namespace engine {

// One rendering quality level: what it costs and what it shows.
struct QualityLevel {
    std::string name;
    int shadowResolution = 0;   // 0: no shadows
    float shadowDistance = 0;   // metres from the camera that shadows reach
    bool softShadows = false;   // filtered edges (when the light asks for soft shadows)
    float renderScale = 1;      // of the screen's pixels the 3D view draws (upscaled)
    float particleDensity = 1;  // factor on particles emitted
    // Cameras that draw into pictures (the minimap) redraw every this many frames; their
    // picture is kept in between.
    int targetCameraInterval = 1;
    // Materials' detail textures (a second texture fetch on every pixel of the ground).
    bool detailTextures = true;
    // The UI keeps what stays the same in a layer of its own (fewer draws a frame; laying the
    // layer over the screen shades about as many pixels as drawing the UI does, so a software
    // rasteriser gains nothing from it).
    bool uiLayer = true;
};

// The ordered quality levels, from cheapest; level 1 is the default. Changing the level
// takes effect from the next frame drawn.
class QualitySettings {
public:
    static const std::vector<QualityLevel>& Levels();
    static std::vector<std::string> Names();
    static int GetQualityLevel();
    // Levels outside the list are refused with a warning and change nothing. Every change
    // applies in full (shadow maps are re-made at once), whatever `applyExpensiveChanges`.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static const QualityLevel& Current();
    static constexpr int kDefaultLevel = 1;
};

}  // namespace engine
