#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/sceneflow/HDK_UIFade.h"

namespace game {

// The progress display of a loading or start-up scene. DemoSceneLoadAsync(scene) sets the
// time scale to 1, clears the black overlay and, after `LoadingStartDelay` game seconds,
// loads `scene` asynchronously with its activation withheld. While it loads, the sliders
// follow the raw progress (0 to 0.9) and the percentage text shows it as a whole number
// without a percent sign, so neither passes 90 while this scene is on screen. At 0.9 the
// scene waits for activation: with `ShowBlackOutAtEnd` the black overlay fades in and the new
// scene is let in during the first frame in which the overlay is fully opaque; otherwise at
// once. The first frame at 0.9 writes the debug line `Loading screen: "NAME" is loaded`.
// A scene that cannot be loaded (no name, not in the build, a broken file) is
// reported on the scene's LoadingFailureDisplay with the way back.
//
// States: idle (no load asked) → waiting (the start delay runs) → loading (`async` exists).
// It never returns to idle: the scene that holds it is replaced at the end.
class ASyncSceneLoader : public engine::Component {
    CROPLINE_COMPONENT(ASyncSceneLoader, engine::Component)
public:
    float LoadingStartDelay = 1.0f;
    engine::ComponentRef<HDK_UIFade> BlackGui;
    engine::ComponentRef<engine::Slider> LoadingBarDisplay;             // optional
    engine::ComponentRef<engine::Slider> LoadingBarDisplayAlternative;  // optional
    engine::ComponentRef<engine::Text> LoadingPercentage;               // optional
    bool ShowBlackOutAtEnd = true;

    // The current load operation; empty until the load has begun.
    std::shared_ptr<engine::AsyncOperation> async;

    // Starts the load of `scene` with the loading display. A second call while a load is
    // under way is refused with a warning: one scene replaces this one.
    void DemoSceneLoadAsync(std::string scene);
    // The progress of the current load, or 0 before it has begun.
    float GetLoadingProgress();
    // True once DemoSceneLoadAsync has been called.
    bool IsLoadRequested() { return requested_; }

    static void Bind(engine::TypeBuilder<ASyncSceneLoader>& t);

protected:
    void Update() override;

private:
    // The stepwise part: the start delay, then the load and the activation gate.
    engine::Routine CompleteDemoLoading(std::string scene);
    // One frame of the load: bars, fade and activation. Done when the load has ended.
    engine::Wait LoadingFrame(const std::string& scene);
    void ShowFailure(const std::string& scene, bool fileBroken);
    void ShowProgressText();

    bool requested_ = false;
    bool failed_ = false;
    bool readyReported_ = false;
};

}  // namespace game
