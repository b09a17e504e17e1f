#pragma once

#include <string>

namespace engine {
class SceneObject;
}

namespace game {

// What the gameplay scene must provide beyond well-formed content: every reference the hub,
// the farmer, the vehicles and the mission components need is set; the guidance lists hold
// every arrow (0-23) and map marker (0-26) the levels switch; and every level's target can
// be reached with the crop spots (or the plough land) its record names.
class FarmContentCheck {
public:
    static constexpr int kArrows = 24;
    static constexpr int kMarkers = 27;

    // Checks a built scene under `root` (the scene's root object). False with `error`
    // naming the object path and the field at the first problem.
    static bool CheckScene(const engine::SceneObject& root, std::string& error);

    // Reads, builds and checks the scene `sceneName` of the content folder (without making
    // it live). A scene that cannot be read is reported too.
    static bool CheckContentScene(const std::string& sceneName, std::string& error);
};

}  // namespace game
