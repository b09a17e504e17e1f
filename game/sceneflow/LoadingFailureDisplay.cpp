/*
 * Turns a failed scene load into a log line and, where the scene has a display, a message on
 * screen. Report is the static way in: it words the failure once for the log and once for the
 * player, then hands the player's text to Show on the display it finds. GoBack is the way out, a
 * direct switch to the fallback scene.
 */
#include "game/sceneflow/LoadingFailureDisplay.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(LoadingFailureDisplay)

void LoadingFailureDisplay::Bind(engine::TypeBuilder<LoadingFailureDisplay>& t) {
    t.Field("Panel", &LoadingFailureDisplay::Panel)
        .Field("Message", &LoadingFailureDisplay::Message)
        .Field("FallbackScene", &LoadingFailureDisplay::FallbackScene)
        .Method("Show", &LoadingFailureDisplay::Show)
        .Method("IsShown", &LoadingFailureDisplay::IsShown)
        .Method("GoBack", &LoadingFailureDisplay::GoBack);
}

void LoadingFailureDisplay::Show(std::string text) {
    // Set even when Message or Panel is missing, so IsShown tells that Show was called, not that
    // something is visible.
    shown_ = true;
    if (Message) {
        Message->text = std::move(text);
    }
    engine::SetShown(Panel, true);
}

bool LoadingFailureDisplay::IsShown() {
    return shown_;
}

void LoadingFailureDisplay::GoBack() {
    // Normal speed is restored before the switch is requested, whatever scale was in force.
    engine::Time::SetTimeScale(1.0f);
    engine::SceneManager::LoadScene(FallbackScene);
}

void LoadingFailureDisplay::Report(LoadFailure why, const std::string& scene) {
    std::string logLine, shown;
    switch (why) {
        case LoadFailure::NoName:
            logLine = "Loading screen: no scene was handed over to load";
            shown = "Nothing was chosen to load.";
            break;
        case LoadFailure::NotInBuild:
            logLine = "Loading screen: \"" + scene + "\" is not a scene of the build";
            shown = "There is no screen named \"" + scene + "\" in this game.";
            break;
        case LoadFailure::Broken:
            logLine = "Loading screen: the scene \"" + scene + "\" could not be loaded";
            shown = "\"" + scene + "\" could not be opened.";
            break;
    }
    // Logged before the search, so a scene without a display still leaves a trace.
    engine::Log::Error(logLine);
    if (auto* display = engine::World::Current().FindObjectOfType<LoadingFailureDisplay>()) {
        display->Show(shown);
    }
}

}  // namespace game
