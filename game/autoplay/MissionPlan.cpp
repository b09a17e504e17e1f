/*
 * Runs a list of step functions in order, at most one call per Tick. Tick hands the step its clock
 * through the context, then stays, fails, or moves on through Advance, which resets the per-step
 * state. A failure leaves the current index alone, so CurrentName still gives the failed step.
 */
#include "game/autoplay/MissionPlan.h"

#include <cstdio>

namespace game::autoplay {

MissionPlan& MissionPlan::Add(std::string name, Step step, float limit) {
    steps_.push_back({std::move(name), std::move(step), limit});
    return *this;
}

MissionPlan& MissionPlan::Append(const MissionPlan& other) {
    for (const Entry& e : other.steps_) {
        steps_.push_back(e);
    }
    return *this;
}

std::string MissionPlan::CurrentName() const {
    return Finished() ? std::string("done") : steps_[current_].name;
}

void MissionPlan::Advance(PilotContext& ctx) {
    ++current_;
    stepSeconds_ = 0.0f;
    first_ = true;
    noticing_ = -1.0f;
    if (ctx.human) {
        ctx.hands.ReleaseAll();
        ctx.human->LetGo();
    }
}

StepResult MissionPlan::Tick(PilotContext& ctx) {
    if (Finished()) {
        return StepResult::Done();
    }
    // The finished step is not called again while the human has yet to notice, and this wait does
    // not count towards its limit.
    if (noticing_ > 0.0f) {
        noticing_ -= ctx.dt;
        if (noticing_ <= 0.0f) {
            Advance(ctx);
        }
        return Finished() ? StepResult::Done() : StepResult::Running();
    }
    Entry& e = steps_[current_];
    ctx.stepSeconds = stepSeconds_;
    ctx.firstTick = first_;
    StepResult r = e.step(ctx);
    first_ = false;
    stepSeconds_ += ctx.dt;
    if (r.state == StepResult::State::Failed) {
        return StepResult::Failed(e.name + ": " + r.why);
    }
    if (r.state == StepResult::State::Done) {
        if (ctx.human) {
            noticing_ = ctx.human->React();
            return StepResult::Running();
        }
        Advance(ctx);
        return Finished() ? StepResult::Done() : StepResult::Running();
    }
    // Done is tested first, so a step finishing on the frame that passes its limit still succeeds;
    // with a limit of 30, a total of exactly 30 goes on.
    if (e.limit > 0.0f && stepSeconds_ > e.limit) {
        char buf[64];
        std::snprintf(buf, sizeof buf, ": not done after %.0f s", static_cast<double>(e.limit));
        return StepResult::Failed(e.name + buf);
    }
    return StepResult::Running();
}

}  // namespace game::autoplay
