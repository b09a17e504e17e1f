#include "engine/render/QualitySettings.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
int current = QualitySettings::kDefaultLevel;
}

const std::vector<QualityLevel>& QualitySettings::Levels() {
    // Low suits small phones (no shadows, the 3D view at 0.6 of the screen's pixels in each
    // direction, no detail textures, the minimap at 15 frames a second, the UI drawn whole
    // each frame);
    // Medium is the phone default (shadows, the 3D view at 0.7 of the screen's pixels in
    // each direction, upscaled under a full-resolution UI; the minimap at 20); High is for
    // desktops and strong devices.
    static const std::vector<QualityLevel> levels = {
        {"Low", 0, 0, false, 0.6f, 0.5f, 4, false, false},
        {"Medium", 1024, 30, false, 0.7f, 1.0f, 3, true},
        {"High", 2048, 60, true, 1.0f, 1.0f, 1, true},
    };
    return levels;
}

std::vector<std::string> QualitySettings::Names() {
    std::vector<std::string> out;
    for (const QualityLevel& l : Levels()) {
        out.push_back(l.name);
    }
    return out;
}

int QualitySettings::GetQualityLevel() {
    return current;
}

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
    // With three levels, -1 and 3 are both refused.
    if (index < 0 || index >= static_cast<int>(Levels().size())) {
        Log::Warning("Quality level " + std::to_string(index) + " does not exist (0 to " +
                     std::to_string(Levels().size() - 1) + "); the level stays " +
                     Levels()[static_cast<std::size_t>(current)].name);
        return;
    }
    current = index;
}

const QualityLevel& QualitySettings::Current() {
    return Levels()[static_cast<std::size_t>(current)];
}

}  // namespace engine
