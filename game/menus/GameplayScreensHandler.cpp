/*
 * Moves a gameplay scene between play and its pause, complete and fail screens, setting the time
 * scale and reporting ad moments along the way. Gameplay code comes in through the static methods,
 * which pass the call to Instance, while buttons and the gift card call the bound methods. A
 * completion may stop at the gift card first, and both ways end in ShowCompleteScreen, where the
 * unlock is stored. The slow speed lasts until the resume, restart, home or next button restores
 * it.
 */
#include "game/menus/GameplayScreensHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/PreferenceStore.h"
#include "game/ads/AdInitializer.h"
#include "game/base/SceneNames.h"
#include "game/base/StoredKeys.h"
#include "game/sceneflow/ZEKTApplication.h"

namespace game {
namespace {

// Slow but not stopped: at 0.01 one second of game time takes 100 real seconds.
constexpr float kScreenTimeScale = 0.01f;

// Keeps a screen that is already set. If no object has the name either, the handle stays empty and
// Shown reports that screen as not shown.
void FindIfUnset(engine::ObjectHandle& screen, const char* name) {
    if (!screen.Get()) {
        if (engine::SceneObject* found = engine::World::Current().FindObject(name)) {
            screen = found->Handle();
        }
    }
}

using engine::SetShown;

}  // namespace

CROPLINE_REGISTER_COMPONENT(GameplayScreensHandler)

void GameplayScreensHandler::Bind(engine::TypeBuilder<GameplayScreensHandler>& t) {
    t.Field("PauseScreen", &GameplayScreensHandler::PauseScreen)
        .Field("GCScreen", &GameplayScreensHandler::GCScreen)
        .Field("GFScreen", &GameplayScreensHandler::GFScreen)
        .Field("RandomCardScreen", &GameplayScreensHandler::RandomCardScreen)
        .Field("GiveCardOnLevelComplete", &GameplayScreensHandler::GiveCardOnLevelComplete)
        .Field("HomeSceneName", &GameplayScreensHandler::HomeSceneName)
        .Method("PauseButtonPressed", &GameplayScreensHandler::PauseButtonPressed)
        .Method("ResumeButtonPressed", &GameplayScreensHandler::ResumeButtonPressed)
        .Method("RestartButtonPressed", &GameplayScreensHandler::RestartButtonPressed)
        .Method("HomeButtonPressed", &GameplayScreensHandler::HomeButtonPressed)
        .Method("NextLevelButtonPressed", &GameplayScreensHandler::NextLevelButtonPressed)
        .Method("LevelDidCompletedNonStatic", &GameplayScreensHandler::LevelDidCompletedNonStatic)
        .Method("LevelDidFailedNonStatic", &GameplayScreensHandler::LevelDidFailedNonStatic)
        .Method("GiftDidGivenNonStatic", &GameplayScreensHandler::GiftDidGivenNonStatic);
}

void GameplayScreensHandler::Start() {
    Instance = this;
    FindIfUnset(PauseScreen, "PauseScreen");
    FindIfUnset(GCScreen, "GameCompleteScreen");
    FindIfUnset(GFScreen, "GameFailScreen");
    // The lookups have to come first, since hiding works through the handles they fill.
    // RandomCardScreen is neither looked up nor hidden here, so it starts as the scene has it.
    SetShown(GCScreen, false);
    SetShown(PauseScreen, false);
    SetShown(GFScreen, false);
}

void GameplayScreensHandler::OnDestroy() {
    // Another handler may have started before this one is destroyed; the check keeps its entry in
    // Instance.
    if (Instance.Get() == this) {
        Instance = nullptr;
    }
}

bool GameplayScreensHandler::Shown(const engine::ObjectHandle& screen) {
    const engine::SceneObject* o = screen.Get();
    return o && o->ActiveSelf();
}

void GameplayScreensHandler::PauseButtonPressed() {
    engine::Time::SetTimeScale(kScreenTimeScale);
    // The game slows even without a pause screen, but the ad moment is reported only when the
    // screen goes from hidden to shown, so repeated presses report once.
    if (PauseScreen.Get() && !Shown(PauseScreen)) {
        SetShown(PauseScreen, true);
        AdInitializer::ShowGamePausedAdd();
    }
}

void GameplayScreensHandler::ResumeButtonPressed() {
    engine::Time::SetTimeScale(1.0f);
    SetShown(PauseScreen, false);
}

void GameplayScreensHandler::LevelDidCompletedNonStatic() {
    engine::Time::SetTimeScale(kScreenTimeScale);
    // A second completion while the card or the complete screen is up gives nothing more.
    if (Shown(RandomCardScreen) || Shown(GCScreen) || completeShown_) {
        return;
    }
    // Nothing is unlocked yet on this path: the unlock waits for ShowCompleteScreen, which
    // GiftDidGivenNonStatic calls. If the flag is set but there is no card screen, the complete
    // screen comes directly.
    if (GiveCardOnLevelComplete && RandomCardScreen.Get()) {
        SetShown(RandomCardScreen, true);
        return;  // the card's done message (GiftDidGivenNonStatic) goes on
    }
    ShowCompleteScreen();
}

void GameplayScreensHandler::GiftDidGivenNonStatic() {
    engine::Log::Debug("Gift Did Given Non Static");
    SetShown(RandomCardScreen, false);
    ShowCompleteScreen();
}

void GameplayScreensHandler::ShowCompleteScreen() {
    if (Shown(GCScreen) || completeShown_) {
        return;
    }
    // Never reset, so the unlock and the ad report happen at most once for this handler, even if
    // GCScreen is empty and Shown can't tell.
    completeShown_ = true;
    // Unlocked levels are a count of at least one: an absent count reads as 1.
    const std::int32_t unlocked =
        std::max<std::int32_t>(1, StoredKeys::Get(StoredKeys::UnlockedLevelsCount));
    const std::int32_t selected = StoredKeys::Get(StoredKeys::SelectedLevel);
    const std::int32_t total = StoredKeys::Get(StoredKeys::TotalLevels);
    // The selected level counts from 0, the unlocked levels are a count. With 10 levels, finishing
    // level index 3 while 4 are unlocked gives 4 == 4 and 4 < 10, so 5 are stored. Replaying index
    // 1 gives 4 against 2 and changes nothing, and finishing index 9 with 10 unlocked fails 10 <
    // 10, so the count never passes the total here.
    if (unlocked == selected + 1 && selected + 1 < total) {
        StoredKeys::Set(StoredKeys::UnlockedLevelsCount, unlocked + 1);
        engine::PreferenceStore::CommitProgress();
    }
    SetShown(GCScreen, true);
    AdInitializer::ShowGameCompleteScreenAdd();
}

void GameplayScreensHandler::LevelDidFailedNonStatic() {
    // A further failure while the screen is up reports no second ad moment.
    if (Shown(GFScreen)) {
        return;
    }
    SetShown(GFScreen, true);
    engine::Time::SetTimeScale(kScreenTimeScale);
    AdInitializer::ShowGameFaillScreenAdd();
}

void GameplayScreensHandler::RestartButtonPressed() {
    engine::Time::SetTimeScale(1.0f);
    ZEKTApplication::LoadLevel(std::string(SceneNames::Gameplay));
}

void GameplayScreensHandler::HomeButtonPressed() {
    engine::Time::SetTimeScale(1.0f);
    ZEKTApplication::LoadLevel(HomeSceneName);
    AdInitializer::ShowBackToMainMenuScreenAdd();
}

void GameplayScreensHandler::NextLevelButtonPressed() {
    const std::int32_t selected = StoredKeys::Get(StoredKeys::SelectedLevel);
    // With 10 levels, index 3 moves on to 4, while index 9 fails 9 < 9 and the last level is
    // played again. The new index has to be stored before the scene is loaded again below.
    if (selected < StoredKeys::Get(StoredKeys::TotalLevels) - 1) {
        StoredKeys::Set(StoredKeys::SelectedLevel, selected + 1);
    }
    RestartButtonPressed();
}

void GameplayScreensHandler::LevelDidCompleted() {
    if (GameplayScreensHandler* h = Instance.Get()) {
        h->LevelDidCompletedNonStatic();
    }
}

// Unlike LevelDidCompleted, this skips the gift card and leaves the time scale as it is; the
// unlock rule still applies.
void GameplayScreensHandler::ShowLevelCompleteScreen() {
    if (GameplayScreensHandler* h = Instance.Get()) {
        h->ShowCompleteScreen();
    }
}

void GameplayScreensHandler::LevelDidFailed() {
    if (GameplayScreensHandler* h = Instance.Get()) {
        h->LevelDidFailedNonStatic();
    }
}

}  // namespace game
