#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"

namespace game {

// The screens of a framework gameplay scene: pause, level complete, level failed and the
// gift card. While one of them is up the game runs at a hundredth of its speed. Completing
// applies the framework's unlock rule once (only completing the last unlocked level opens
// the next one), optionally after the gift card's done message; next, restart and home
// switch scenes through the loading scene. Each screen's ad moment goes to the dispatcher
// once per showing.
class GameplayScreensHandler : public engine::Component {
    CROPLINE_COMPONENT(GameplayScreensHandler, engine::Component)
public:
    // Looked up on start by the names "PauseScreen", "GameCompleteScreen" and
    // "GameFailScreen" when not set.
    engine::ObjectHandle PauseScreen;
    engine::ObjectHandle GCScreen;
    engine::ObjectHandle GFScreen;
    engine::ObjectHandle RandomCardScreen;
    bool GiveCardOnLevelComplete = false;
    // Where the home button goes: the level selection this gameplay scene was chosen in.
    std::string HomeSceneName = "LevelSelection";

    // The handler of the current gameplay scene (the last one started).
    static inline engine::ComponentRef<GameplayScreensHandler> Instance;

    void PauseButtonPressed();
    void ResumeButtonPressed();
    void RestartButtonPressed();
    void HomeButtonPressed();
    void NextLevelButtonPressed();
    void LevelDidCompletedNonStatic();
    void LevelDidFailedNonStatic();
    // The gift card's done message: the card goes and the complete screen comes.
    void GiftDidGivenNonStatic();

    // For the gameplay code: act on Instance (nothing while there is none).
    static void LevelDidCompleted();
    static void ShowLevelCompleteScreen();
    static void LevelDidFailed();

    static void Bind(engine::TypeBuilder<GameplayScreensHandler>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Unlocks once, then shows the complete screen and reports it; nothing if it is shown.
    void ShowCompleteScreen();
    static bool Shown(const engine::ObjectHandle& screen);

    bool completeShown_ = false;  // for a scene without a complete screen
};

}  // namespace game
