#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The on-screen countdown before a timed in-play ad: from `countdownTime` game seconds
// down, showing the whole seconds left (5, 4, 3, 2, 1 by default) and a filling image; when
// it runs out it removes its object and pauses the game, which shows the pause screen and
// raises the pause ad. It counts game time, so pausing the game freezes it.
class ShowGameplayADHandler : public engine::Component {
    CROPLINE_COMPONENT(ShowGameplayADHandler, engine::Component)
public:
    engine::ComponentRef<engine::Image> fillImage;
    engine::ComponentRef<engine::Text> timerText;
    float countdownTime = 5.0f;
    float currentTime = 0.0f;

    static void Bind(engine::TypeBuilder<ShowGameplayADHandler>& t);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Show();
    bool fired_ = false;
};

}  // namespace game
