#pragma once

#include <string>

namespace game {

// The framework's scene switch through the loading scene, and the one counter it keeps for
// the run.
class ZEKTApplication {
public:
    // Times the framework main menu has been shown in this run; starts at 0 at every launch
    // and is never stored. The framework main menu reads and raises it.
    static inline int MainMenuDisplayCount = 0;

    // Hands `name` to the loading scene (stored under "ZEKTSceneToLoadName") and switches
    // directly to "ZEKTInGameLoadingAnimated", which then loads `name` with its progress
    // display. The name is not checked here: the loading scene reports a name it cannot load.
    static void LoadLevel(const std::string& name);
};

}  // namespace game
