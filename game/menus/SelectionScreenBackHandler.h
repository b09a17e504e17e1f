#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// The back key of the framework selection screen: reports the screen to the ads dispatcher
// on start, and switches directly to MainMenuSceneName on the back key.
class SelectionScreenBackHandler : public engine::Component {
    CROPLINE_COMPONENT(SelectionScreenBackHandler, engine::Component)
public:
    std::string MainMenuSceneName = "MainMenu";

    static void Bind(engine::TypeBuilder<SelectionScreenBackHandler>& t);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
