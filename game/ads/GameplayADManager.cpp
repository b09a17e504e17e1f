/*
 * Places copies of a countdown template at this object's position and rotation, on a timer. Start
 * launches one routine that waits, places the first copy and then loops, with PlaceCountdown doing
 * the work each time.
 */
#include "game/ads/GameplayADManager.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(GameplayADManager)

void GameplayADManager::Bind(engine::TypeBuilder<GameplayADManager>& t) {
    t.Field("gameplayADTemplate", &GameplayADManager::gameplayADTemplate)
        .Field("firstAdShowingTime", &GameplayADManager::firstAdShowingTime)
        .Field("AdShowingTime", &GameplayADManager::AdShowingTime);
}

void GameplayADManager::Start() {
    // Routines copy their steps before each run: the loop's state lives outside the step.
    auto waited = std::make_shared<bool>(false);
    StartRoutine(engine::Routine()
                     .Wait(firstAdShowingTime)
                     .Do([this] {
                         PlaceCountdown();
                         firstAdShown = true;
                     })
                     .Loop([this, waited] {
                         // Every round: wait, then place; the first run only starts the wait.
                         if (*waited) {
                             PlaceCountdown();
                         }
                         *waited = true;
                         // The first pass places nothing, as a copy was placed just before it.
                         // With firstAdShowingTime 10 and AdShowingTime 30, copies come at about
                         // 10, 40 and 70 seconds.
                         return engine::Wait::Seconds(AdShowingTime);
                     }));
}

void GameplayADManager::PlaceCountdown() {
    engine::SceneObject* original = gameplayADTemplate.Get();
    // A missing template costs only this round: the routine keeps running and warns again at the
    // next one.
    if (original == nullptr) {
        engine::Log::Warning("GameplayADManager on " + Owner().Path() +
                             " has no countdown template to place");
        return;
    }
    engine::SceneObject* copy = engine::World::Current().Instantiate(*original);
    copy->GetTransform().SetPosition(GetTransform().Position());
    copy->GetTransform().SetRotation(GetTransform().Rotation());
}

}  // namespace game
