/*
 * Counts the remaining time down by each frame's delta and shows it beside the current time of
 * day. A newly built string goes to its text only when it differs from the last one built or from
 * what the text now holds, so a label changed elsewhere is put right in the next frame. A text
 * that is not set is skipped.
 */
#include "game/gameplay/Timer.h"

#include "engine/core/Time.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(Timer)

void Timer::Bind(engine::TypeBuilder<Timer>& t) {
    t.Field("SetTime", &Timer::SetTime)
        .Field("GameTimeText", &Timer::GameTimeText)
        .Field("RealTimeText", &Timer::RealTimeText)
        .Field("isFinishedLevel", &Timer::isFinishedLevel);
}

std::string Timer::CountdownText(float secondsLeft) {
    const int minutes = static_cast<int>(secondsLeft / 60.0f);
    // Both casts drop the fraction: 125.9 gives 2 minutes and 125 - 120 = 5 seconds, so "02:05".
    const int seconds = static_cast<int>(secondsLeft) - 60 * minutes;
    std::string text = "0" + std::to_string(minutes) + ":";
    if (seconds < 10) {
        text += "0";
    }
    text += std::to_string(seconds);
    return text;
}

std::string Timer::ClockText(const engine::DateTime& now) {
    return std::to_string(now.Hour()) + ":" + std::to_string(now.Minute()) + ":" +
           std::to_string(now.Second());
}

void Timer::Update() {
    if (!isFinishedLevel) {
        SetTime -= engine::Time::DeltaTime();
    }
    if (SetTime > 0.0f) {
        std::string countdown = CountdownText(SetTime);
        engine::Text* text = GameTimeText.Get();
        if (text && (countdown != lastCountdown_ || text->text != countdown)) {
            text->SetText(countdown);
        }
        lastCountdown_ = std::move(countdown);
    }
    if (engine::Text* clock = RealTimeText.Get()) {
        std::string now = ClockText(engine::DateTime::Now());
        if (now != lastClock_ || clock->text != now) {
            clock->SetText(now);
        }
        lastClock_ = std::move(now);
    }
}

}  // namespace game
