#pragma once

#include <memory>
#include <vector>

#include "app/Options.h"
#include "engine/core/EngineHost.h"
#include "engine/core/World.h"

namespace game::autoplay {
class Pilot;
}

namespace app {

// One running game: the world, its engine systems, the saved game, and the first scene.
class GameHost {
public:
    explicit GameHost(const Options& options);
    ~GameHost();

    // Opens the saved game, makes the systems and loads the first scene; false on failure.
    bool Boot();
    // One frame of `realDelta` seconds.
    void Frame(float realDelta);
    // Headless: runs fixed frames until --frames / --seconds are reached (forever, paced to
    // real time, when neither is given). Returns the exit code.
    int RunHeadless();
    // Runs the scripted session of --script. Returns the exit code.
    int RunScript();
    // Headless autoplay: fixed frames as fast as they run until the pilot has played every
    // level; prints its lines, the summary and the frame times. Returns the exit code (in a
    // browser the run goes on in the page's frames: see engine::RunSteps).
    int RunAutoplay(game::autoplay::Pilot& pilot);

    float FixedFrameTime() const { return 1.0f / static_cast<float>(options_.fps); }
    engine::World& World() { return host_->GetWorld(); }

private:
    Options options_;
    std::unique_ptr<engine::EngineHost> host_;
};

}  // namespace app
