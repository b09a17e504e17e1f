#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "game/autoplay/GuidanceRecorder.h"
#include "game/autoplay/HumanHand.h"
#include "game/autoplay/LevelReport.h"
#include "game/autoplay/MissionPlan.h"
#include "game/autoplay/PilotContext.h"

namespace game::autoplay {

// Plays a list of levels of the farm from their start, as a player does: it stores the
// level number and loads the gameplay scene the way level selection does, then plays the
// level's mission through the on-screen buttons, the steering buttons and the named input
// axes, and watches the screen for the end (the complete panel, or the out-of-fuel or
// game-over panel). It never calls mission code or sets mission state; it reads the scene
// only to know where to go and what is shown. One line per level goes to the printer; a
// level whose coins the saved game did not take (saving is off, a write failed) is reported
// so, with an error line to the error printer, and fails the run.
//
// Call BeforeFrame before each frame of the world; the frames themselves are the host's,
// so it plays the same in a window and headless.
class Pilot {
public:
    struct Settings {
        std::vector<int> levels;
        std::string scene = "GamePlay";
        double levelTimeout = 480.0;  // game seconds before a level counts as stuck
        // Human mode: reacts, presses and steers with a person's timing (see HumanHand),
        // seeded by `seed` and the level's index.
        bool human = false;
        HumanHand::Settings humanTiming;
        std::uint64_t seed = 0;
    };
    using Printer = std::function<void(const std::string&)>;

    explicit Pilot(Settings settings);
    ~Pilot();

    void SetPrinter(Printer printer) { printer_ = std::move(printer); }
    // Where the error line of a level whose progress the saved game did not take goes.
    void SetErrorPrinter(Printer printer) { errorPrinter_ = std::move(printer); }
    void BeforeFrame(float dt);
    bool Finished() const { return phase_ == Phase::Done; }
    const LevelReport& Report() const { return report_; }
    // Writes the guidance transcript of every level played to `path` (see GuidanceRecorder);
    // false and `why` when the file cannot be written.
    bool RecordGuidance(const std::string& path, std::string& why) {
        return guidance_.Open(path, why);
    }

private:
    enum class Phase { Start, Loading, Playing, Done };

    void StartLevel();
    bool FindScene();
    void Play(float dt);
    void EndLevel(bool completed, const std::string& why);
    void DismissPanels(float realDt);  // the frame's own time, whatever the time scale

    Settings settings_;
    Printer printer_;
    Printer errorPrinter_;
    LevelReport report_;
    Phase phase_ = Phase::Start;
    std::size_t next_ = 0;
    LevelResult current_;
    double startTime_ = 0.0;
    int loadingFrames_ = 0;
    engine::ObjectHandle oldHub_;
    std::unique_ptr<PilotContext> ctx_;
    std::unique_ptr<HumanHand> human_;
    MissionPlan plan_;
    float completeSeen_ = 0.0f;
    double realSeconds_ = 0.0;  // frames' own time in the level, whatever the time scale
    GuidanceRecorder guidance_;
};

}  // namespace game::autoplay
