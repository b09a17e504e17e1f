#pragma once

#include <string>

namespace game {

// Scene switches through a named loading scene: the target is handed over under the stored
// key "ZEKTSceneToLoadName", written immediately before the loading scene is loaded.
class ZEKTSceneManager {
public:
    // Kept for the framework's content; nothing reads or writes it.
    static inline int MainMenuDisplayCount = 0;

    // Through the loading scene "ZEKTInGameLoadingAnimated_Racing_01".
    static void LoadLevel(const std::string& name);
    // Through the loading scene `loadingscenename` (a direct switch to it).
    static void LoadLevel(const std::string& name, const std::string& loadingscenename);
};

}  // namespace game
