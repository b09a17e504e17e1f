#pragma once

namespace engine {

// Whether this run shows the developer screens (ad tests, the ad debugger, the framework's
// template screens). Off unless the command line asks for it, so players never meet them;
// tests and scripted runs switch it on where they drive those screens.
class DeveloperMode {
public:
    static bool Enabled();
    static void SetEnabled(bool enabled);
};

}  // namespace engine
