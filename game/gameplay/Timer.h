#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/DateTime.h"
#include "engine/ui/Text.h"

namespace game {

// The mission countdown and the device clock on the gameplay screen. The countdown runs in
// game time from the scene's start and stands still while `isFinishedLevel` is set; once it
// reaches 0 its text keeps the last value shown. Running out of time ends nothing.
class Timer : public engine::Component {
    CROPLINE_COMPONENT(Timer, engine::Component)
public:
    float SetTime = 70.0f;  // seconds left
    engine::ComponentRef<engine::Text> GameTimeText;
    engine::ComponentRef<engine::Text> RealTimeText;
    bool isFinishedLevel = false;

    // "0" + whole minutes + ":" + seconds in two digits: 69.5 s shows as "01:09".
    static std::string CountdownText(float secondsLeft);
    // Hour, minute and second without leading zeros: "9:5:3".
    static std::string ClockText(const engine::DateTime& now);

    static void Bind(engine::TypeBuilder<Timer>& t);

protected:
    void Update() override;

private:
    std::string lastClock_;
    std::string lastCountdown_;
};

}  // namespace game
