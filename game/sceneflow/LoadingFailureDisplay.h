#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/ui/Text.h"

namespace game {

// Why a loading screen could not load the scene handed to it.
enum class LoadFailure {
    NoName,      // nothing was handed over ("ZEKTSceneToLoadName" empty)
    NotInBuild,  // the name is not a scene of content/build.json
    Broken,      // the scene is listed but its file could not be read or built
};

// What a loading screen shows when the scene it was handed cannot be loaded (nothing was
// handed over, the name is not a scene of the build, or the scene file is broken): a panel
// with a message and a button that goes back to `FallbackScene`. It sits on a shown object
// of the loading scene, with its panel hidden until a failure; the loaders find it by type.
class LoadingFailureDisplay : public engine::Component {
    CROPLINE_COMPONENT(LoadingFailureDisplay, engine::Component)
public:
    engine::ObjectHandle Panel;
    engine::ComponentRef<engine::Text> Message;
    std::string FallbackScene = "MainMenu";

    // Shows the panel with `text` as its message.
    void Show(std::string text);
    bool IsShown();
    // The panel's button: a direct switch to `FallbackScene`, which needs nothing from the
    // loading scene that just failed.
    void GoBack();

    // Logs the failure as an error and shows it on the scene's failure display, if the
    // scene has one.
    static void Report(LoadFailure why, const std::string& scene);

    static void Bind(engine::TypeBuilder<LoadingFailureDisplay>& t);

private:
    bool shown_ = false;
};

}  // namespace game
