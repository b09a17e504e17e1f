#pragma once

#include <array>
#include <cstdint>
#include <deque>

#include "game/autoplay/VehicleDriver.h"

namespace game::autoplay {

// A person's timing on the controls, for the pilot's human mode. What the eyes see is acted
// on a reaction time later (drawn anew for each thing noticed, 0.4–0.6 s by default); the
// throttle, brake and handbrake are keys, pressed fully or not at all and left as they are
// for at least a moment; the steering aimed for wanders with a slow noise and is adjusted
// in separate moves, not every frame; a button is tapped only after it has been in view for
// a reaction time. One seed gives one run, frame for frame.
class HumanHand {
public:
    struct Settings {
        float reactionMin = 0.4f;     // seconds
        float reactionMax = 0.6f;     // seconds
        float steerNoise = 0.25f;     // spread of the steering's wander, in steer units
        float keyHoldSeconds = 0.2f;  // a key pressed or let go stays so at least this long
    };
    // Where a tap is aimed: the running step's buttons, or the panels that pop up over play.
    enum class TapOn { Step = 0, Panel = 1 };

    HumanHand(const Settings& settings, std::uint64_t seed);

    // A fresh reaction time, in [reactionMin, reactionMax].
    float React();
    // Uniform in [0, 1), from the hand's own seeded source.
    float Uniform();

    // The controls the hands hold this frame of `dt` seconds while the eyes, now, would
    // want `wanted`. Until a reaction time has passed since LetGo, nothing is held.
    DriveCommand Drive(const DriveCommand& wanted, float dt);
    // A tap on a button that is `shown` (and can be pressed) this frame: true on the frame
    // the finger lands, a reaction time after the button came into view; after a tap the
    // next one waits a reaction time again. A button that goes out of view resets it.
    bool Tap(TapOn on, bool shown, float dt);
    // Hands off every control and the eyes start afresh: between the steps of a plan.
    void LetGo();

    const Settings& Configured() const { return settings_; }

private:
    struct Seen {
        float at = 0.0f;
        DriveCommand wanted;
    };
    float Gauss();
    // Key state for an analogue wish: −1, 0 or 1, with a little hysteresis.
    static int KeyFor(float wanted, int held);

    Settings settings_;
    std::uint64_t state_;
    float clock_ = 0.0f;
    float delay_ = 0.5f;
    std::deque<Seen> seen_;
    float noise_ = 0.0f;
    int driveKey_ = 0;
    float driveKeyFor_ = 1e9f;
    bool handbrake_ = false;
    float handbrakeFor_ = 1e9f;
    float steer_ = 0.0f;
    float steerFor_ = 1e9f;
    std::array<float, 2> tapWait_{-1.0f, -1.0f};  // < 0: not in view
};

}  // namespace game::autoplay
