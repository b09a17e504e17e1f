/*
 * Loads the next scene in the background and decides when it may take over the screen.
 * DemoSceneLoadAsync starts a routine that waits, begins the load with activation held back, then
 * repeats LoadingFrame until the load ends or fails. Update writes the percentage independently of
 * that routine. They share `async`, which is empty until the delay has passed and must be tested
 * before use.
 */
#include "game/sceneflow/ASyncSceneLoader.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/base/SceneNames.h"
#include "game/sceneflow/LoadingFailureDisplay.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(ASyncSceneLoader)

void ASyncSceneLoader::Bind(engine::TypeBuilder<ASyncSceneLoader>& t) {
    t.Field("LoadingStartDelay", &ASyncSceneLoader::LoadingStartDelay)
        .Field("BlackGui", &ASyncSceneLoader::BlackGui)
        .Field("LoadingBarDisplay", &ASyncSceneLoader::LoadingBarDisplay)
        .Field("LoadingBarDisplayAlternative", &ASyncSceneLoader::LoadingBarDisplayAlternative)
        .Field("LoadingPercentage", &ASyncSceneLoader::LoadingPercentage)
        .Field("ShowBlackOutAtEnd", &ASyncSceneLoader::ShowBlackOutAtEnd)
        .Method("DemoSceneLoadAsync", &ASyncSceneLoader::DemoSceneLoadAsync)
        .Method("GetLoadingProgress", &ASyncSceneLoader::GetLoadingProgress)
        .Method("IsLoadRequested", &ASyncSceneLoader::IsLoadRequested);
}

void ASyncSceneLoader::DemoSceneLoadAsync(std::string scene) {
    // `requested_` is never cleared, so a further call is refused even after a failed load.
    if (requested_) {
        engine::Log::Warning("ASyncSceneLoader on " + Owner().Path() +
                             ": a load is already under way; \"" + scene + "\" is not loaded");
        return;
    }
    requested_ = true;
    if (LoadingPercentage) {
        LoadingPercentage->text = "0";
    }
    // Must come before the routine starts: its delay counts game time, which would stand still if
    // the game had been paused with a time scale of 0.
    engine::Time::SetTimeScale(1.0f);
    if (BlackGui) {
        BlackGui->FadeOut();
    }
    StartRoutine(CompleteDemoLoading(std::move(scene)));
}

// The routine keeps its own copy of the name: a reference would outlive the caller's string.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
engine::Routine ASyncSceneLoader::CompleteDemoLoading(std::string scene) {
    engine::Routine routine;
    routine.Wait(LoadingStartDelay)
        .Do([this, scene] {
            // A refused scene leaves `async` empty and sets `failed_`; the loop that follows then
            // ends on its first pass.
            if (!SceneNames::InBuild(scene)) {
                ShowFailure(scene, false);
                return;
            }
            async = engine::SceneManager::LoadSceneAsync(scene);
            // Held back right after the start, so that even a quick load cannot replace this scene
            // before the fade has finished.
            async->SetAllowSceneActivation(false);
        })
        .Loop([this, scene] { return LoadingFrame(scene); });
    return routine;
}

engine::Wait ASyncSceneLoader::LoadingFrame(const std::string& scene) {
    if (!async || failed_) {
        return engine::Wait::Done();
    }
    if (async->Failed()) {
        ShowFailure(scene, true);
        return engine::Wait::Done();
    }
    if (async->IsDone()) {
        return engine::Wait::Done();
    }
    const float progress = async->Progress();
    if (LoadingBarDisplay) {
        LoadingBarDisplay->SetValue(progress);
    }
    if (LoadingBarDisplayAlternative) {
        LoadingBarDisplayAlternative->SetValue(progress);
    }
    if (progress >= 0.9f) {
        // This branch runs again each frame while the overlay fades in, so the flag keeps the log
        // line to one.
        if (!readyReported_) {
            readyReported_ = true;
            engine::Log::Debug("Loading screen: \"" + scene + "\" is loaded");
        }
        if (ShowBlackOutAtEnd && BlackGui && BlackGui->HasGroup()) {
            // Called on each pass until the overlay is opaque. Allowing activation does not end
            // the loop; a later pass does, once the operation reports that it is done.
            BlackGui->FadeIn();
            // Exactly 1: the overlay clamps, so the fade ends on 1 and not a hair below.
            if (BlackGui->GetAlpha() == 1.0f) {
                async->SetAllowSceneActivation(true);
            }
        } else {
            // No overlay that could turn opaque: waiting for one would hang the screen.
            async->SetAllowSceneActivation(true);
        }
    }
    return engine::Wait::NextFrame();
}

void ASyncSceneLoader::ShowFailure(const std::string& scene, bool fileBroken) {
    failed_ = true;
    // An empty name takes precedence over the flag. A named scene gives Broken when its load
    // failed and NotInBuild when it was refused before loading.
    LoadingFailureDisplay::Report(scene.empty() ? LoadFailure::NoName
                                  : fileBroken  ? LoadFailure::Broken
                                                : LoadFailure::NotInBuild,
                                  scene);
}

void ASyncSceneLoader::ShowProgressText() {
    // The caller must have checked both `async` and `LoadingPercentage`. The fraction is cut off,
    // not rounded: a progress of 0.457 shows as 45.
    const auto percent = static_cast<int>(std::trunc(async->Progress() * 100.0f));
    LoadingPercentage->text = std::to_string(percent);
}

void ASyncSceneLoader::Update() {
    // During the start delay `async` is empty, so the text keeps the "0" written when the load was
    // requested.
    if (async && LoadingPercentage) {
        ShowProgressText();
    }
}

float ASyncSceneLoader::GetLoadingProgress() {
    return async ? async->Progress() : 0.0f;
}

}  // namespace game
