#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace app {

// What the command line asks of one run of the game.
struct Options {
    bool headless = false;
    bool offscreen = false;
    bool help = false;
    bool checkContent = false;
    bool freshData = false;
    std::string scene;      // empty: the first scene of the build list
    int frames = -1;        // headless: stop after this many frames
    double seconds = -1.0;  // headless: stop after this much game time
    int fps = 60;           // headless: the fixed frame rate
    bool seedGiven = false;
    std::uint64_t seed = 0;
    std::string dataDir;
    std::string contentDir;
    std::string script;
    std::string screenshot;
    std::string lintSchedule;
    bool offline = false;     // the network is taken as unreachable
    bool frameStats = false;  // the developer's frame figures on screen, printed at the end
    int quality = -1;         // a rendering quality level for this run (-1: the saved one)
    int width = 1280;         // the screen's size in pixels (window, offscreen target or headless)
    int height = 720;
    bool developer = false;  // the developer screens are reachable from the menus
    bool autoplay = false;   // the pilot plays `autoplayLevels`
    std::vector<int> autoplayLevels;
    std::string autoplayGuidance;   // the pilot writes each level's guidance changes here
    bool autoplayHuman = false;     // the pilot plays with a person's timing
    float autoplayReaction = 0.5f;  // human mode: mean reaction time, seconds (±0.1)
    float autoplayNoise = 0.25f;    // human mode: spread of the steering's wander
    bool authorStyles = false;
    std::vector<std::string> authorStylesScenes;  // empty: every file that holds a style applier
};

// Parses argv; false (and `error`) on an unknown flag or a bad value.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
const char* Usage();

}  // namespace app
