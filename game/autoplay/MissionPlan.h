#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/autoplay/PilotContext.h"

namespace game::autoplay {

// What one frame of a step came to.
struct StepResult {
    enum class State { Running, Done, Failed };
    State state = State::Running;
    std::string why;

    static StepResult Running() { return {}; }
    static StepResult Done() { return {State::Done, {}}; }
    static StepResult Failed(std::string why) { return {State::Failed, std::move(why)}; }
};

// A mission as a player would play it: named steps run one after another, each called
// once a frame until it is done. A step that fails, or runs past its time limit, fails the
// plan with the step's name in the reason. With a human's timing (the context's `human`),
// a step that is done is noticed only a reaction time later, the hands staying as they
// were meanwhile, and then every control is let go of before the next step begins.
class MissionPlan {
public:
    using Step = std::function<StepResult(PilotContext&)>;

    // `limit`: game seconds the step may take (0: no limit of its own).
    MissionPlan& Add(std::string name, Step step, float limit = 0.0f);
    // Appends every step of `other`.
    MissionPlan& Append(const MissionPlan& other);

    // Runs the current step for one frame of `ctx.dt` seconds.
    StepResult Tick(PilotContext& ctx);

    bool Finished() const { return current_ >= steps_.size(); }
    std::size_t StepCount() const { return steps_.size(); }
    std::size_t CurrentIndex() const { return current_; }
    std::string CurrentName() const;

private:
    struct Entry {
        std::string name;
        Step step;
        float limit = 0.0f;
    };
    std::vector<Entry> steps_;
    void Advance(PilotContext& ctx);

    std::size_t current_ = 0;
    float noticing_ = -1.0f;  // > 0: a human has yet to notice that the step is done
    float stepSeconds_ = 0.0f;
    bool first_ = true;
};

}  // namespace game::autoplay
