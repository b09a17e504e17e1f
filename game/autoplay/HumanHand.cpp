#include "game/autoplay/HumanHand.h"

#include <algorithm>
#include <cmath>

namespace game::autoplay {

HumanHand::HumanHand(const Settings& settings, std::uint64_t seed)
    : settings_(settings), state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {
    if (settings_.reactionMax < settings_.reactionMin) {
        std::swap(settings_.reactionMax, settings_.reactionMin);
    }
    LetGo();
}

float HumanHand::Uniform() {
    // splitmix64: the same numbers on every platform and library.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

float HumanHand::Gauss() {
    // Sum of four uniforms: near enough to a normal for a wandering hand, and bounded.
    float s = 0.0f;
    for (int i = 0; i < 4; ++i) {
        s += Uniform();
    }
    return (s - 2.0f) * 1.7320508f;
}

float HumanHand::React() {
    return settings_.reactionMin + (settings_.reactionMax - settings_.reactionMin) * Uniform();
}

void HumanHand::LetGo() {
    seen_.clear();
    delay_ = React();
    driveKey_ = 0;
    handbrake_ = false;
    steer_ = 0.0f;
    driveKeyFor_ = handbrakeFor_ = steerFor_ = 0.0f;
    tapWait_[static_cast<std::size_t>(TapOn::Step)] = -1.0f;
}

int HumanHand::KeyFor(float wanted, int held) {
    // A key already down stays down for a weaker wish than it takes to press it.
    const float press = 0.3f, keep = 0.15f;
    if (wanted > (held > 0 ? keep : press)) {
        return 1;
    }
    if (wanted < -(held < 0 ? keep : press)) {
        return -1;
    }
    return 0;
}

DriveCommand HumanHand::Drive(const DriveCommand& wanted, float dt) {
    clock_ += dt;
    driveKeyFor_ += dt;
    handbrakeFor_ += dt;
    steerFor_ += dt;
    seen_.push_back({clock_, wanted});
    // The newest wish seen at least a reaction time ago is what the hands carry out now.
    while (seen_.size() > 1 && seen_[1].at <= clock_ - delay_) {
        seen_.pop_front();
    }
    const bool reacted = seen_.front().at <= clock_ - delay_;

    // The wander: a slow random drift of where the player thinks straight is.
    const float tau = 0.8f;
    noise_ += -noise_ / tau * dt + settings_.steerNoise * std::sqrt(2.0f * dt / tau) * Gauss();

    DriveCommand act;
    if (reacted) {
        act = seen_.front().wanted;
        act.steer = std::clamp(act.steer + noise_, -1.0f, 1.0f);
    }
    const float hold = settings_.keyHoldSeconds;
    if (const int key = KeyFor(act.drive, driveKey_); key != driveKey_ && driveKeyFor_ >= hold) {
        driveKey_ = key;
        driveKeyFor_ = 0.0f;
    }
    if (act.handbrake != handbrake_ && handbrakeFor_ >= hold) {
        handbrake_ = act.handbrake;
        handbrakeFor_ = 0.0f;
    }
    // The wheel is set in moves a moment apart, each aimed at what is wanted then.
    if (steerFor_ >= hold) {
        steer_ = act.steer;
        steerFor_ = 0.0f;
    }
    DriveCommand out;
    out.drive = static_cast<float>(driveKey_);
    out.handbrake = handbrake_;
    out.steer = steer_;
    return out;
}

bool HumanHand::Tap(TapOn on, bool shown, float dt) {
    float& wait = tapWait_[static_cast<std::size_t>(on)];
    if (!shown) {
        wait = -1.0f;
        return false;
    }
    if (wait < 0.0f) {
        wait = React();
    }
    wait -= dt;
    if (wait > 0.0f) {
        return false;
    }
    wait = React();
    return true;
}

}  // namespace game::autoplay
