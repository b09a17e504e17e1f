#pragma once

namespace game {

// The place of the app-tracking consent request. Only an iOS build asks the player; on
// this platform there is nothing to ask and the check does nothing. One shared instance
// per process.
class iOSATTHandler {
public:
    static iOSATTHandler& Instance();
    static bool Exists();
    static void ResetInstance();  // tests

    bool AppTrackingTransparencyChecked = false;

    void AppTrackingTransparencyCheckiOS();

private:
    iOSATTHandler() = default;
};

}  // namespace game
