/*
 * Counts down in game time and then hands over to the gameplay controller's pause, once for each
 * time it is enabled. OnEnable arms the countdown, Update runs it down, and Show redraws the
 * number and the image from currentTime.
 */
#include "game/gameplay/ShowGameplayADHandler.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/gameplay/GamePlayController.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(ShowGameplayADHandler)

void ShowGameplayADHandler::Bind(engine::TypeBuilder<ShowGameplayADHandler>& t) {
    t.Field("fillImage", &ShowGameplayADHandler::fillImage)
        .Field("timerText", &ShowGameplayADHandler::timerText)
        .Field("countdownTime", &ShowGameplayADHandler::countdownTime);
}

void ShowGameplayADHandler::OnEnable() {
    // Refilled on enabling rather than on start, so switching the object off and on restarts the
    // full countdown.
    currentTime = countdownTime;
    fired_ = false;
    Show();
}

void ShowGameplayADHandler::Update() {
    // Keeps a later update from pausing the game a second time.
    if (fired_) {
        return;
    }
    currentTime -= engine::Time::DeltaTime();
    if (currentTime > 0.0f) {
        Show();
        return;
    }
    // Run out: the last number shown stays 1, never 0.
    fired_ = true;
    engine::World::Current().Destroy(Owner());
    if (GamePlayController* controller = GamePlayController::instance.Get()) {
        controller->PausedClick();
    } else {
        engine::Log::Warning("The in-play ad countdown ran out outside the gameplay scene");
    }
    engine::Log::Error("Showing Ad In Gameplay !!!");
}

void ShowGameplayADHandler::Show() {
    if (engine::Text* text = timerText.Get()) {
        // Rounding up makes 4.2 read 5 and 0.3 read 1.
        text->text = std::to_string(static_cast<int>(std::ceil(currentTime)));
    }
    if (engine::Image* image = fillImage.Get()) {
        // The fill is the share of time left: 2.5 of 5 seconds gives 0.5. A countdown of zero or
        // less gives 0 instead of a division by zero.
        image->SetFillAmount(countdownTime > 0.0f ? currentTime / countdownTime : 0.0f);
    }
}

}  // namespace game
