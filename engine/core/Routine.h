#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using RoutineId = std::uint64_t;

// What a routine step waits for before the routine goes on.
struct Wait {
    enum class Kind { None, Seconds, RealSeconds, Frames, Until, Done };
    Kind kind = Kind::None;
    double amount = 0.0;
    std::function<bool()> condition;

    static Wait None() { return {}; }                                         // go on at once
    static Wait Seconds(double s) { return {Kind::Seconds, s, {}}; }          // game time
    static Wait RealSeconds(double s) { return {Kind::RealSeconds, s, {}}; }  // ignores time scale
    static Wait Frames(int n) { return {Kind::Frames, static_cast<double>(n), {}}; }
    static Wait NextFrame() { return Frames(1); }
    static Wait Until(std::function<bool()> c) { return {Kind::Until, 0.0, std::move(c)}; }
    static Wait Done() { return {Kind::Done, 0.0, {}}; }  // ends a Loop step
};

// Stepwise code without coroutines: a list of steps run one after the other, each step
// followed by its wait. The first steps run at once, up to the first wait, as the routine
// starts; later ones run in the frame their wait ends, after the frame update.
//
//   Routine().Wait(1.0).Do([&] { panel->SetActive(true); })
//            .Loop([&] { fade += dt; return fade < 1 ? Wait::NextFrame() : Wait::Done(); });
class Routine {
public:
    // A step returns the wait that follows it; `repeat` steps run again after their wait
    // until they return Wait::Done().
    struct Step {
        std::function<engine::Wait()> run;
        bool repeat = false;
    };

    Routine& Do(std::function<void()> action) {
        steps_.push_back({[a = std::move(action)] {
                              a();
                              return engine::Wait::None();
                          },
                          false});
        return *this;
    }
    Routine& Then(std::function<engine::Wait()> step) {
        steps_.push_back({std::move(step), false});
        return *this;
    }
    Routine& Loop(std::function<engine::Wait()> step) {
        steps_.push_back({std::move(step), true});
        return *this;
    }
    Routine& Wait(double seconds) { return Yield(engine::Wait::Seconds(seconds)); }
    Routine& WaitRealtime(double seconds) { return Yield(engine::Wait::RealSeconds(seconds)); }
    Routine& WaitFrames(int frames) { return Yield(engine::Wait::Frames(frames)); }
    Routine& WaitUntil(std::function<bool()> condition) {
        return Yield(engine::Wait::Until(std::move(condition)));
    }
    Routine& Yield(engine::Wait wait) {
        steps_.push_back({[w = std::move(wait)] { return w; }, false});
        return *this;
    }

    const std::vector<Step>& Steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

}  // namespace engine
