#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/ui/Text.h"

namespace game {

// The update prompt: shows the schedule's text; "Update" opens the app's store page and
// closes it, "Not now" only closes it. Closing restores the time scale to 1.
class UpdateDialogueHandler : public engine::Component {
    CROPLINE_COMPONENT(UpdateDialogueHandler, engine::Component)
public:
    engine::ComponentRef<engine::Text> UpdateText;

    void Done();
    void NotNowButtonPressed() { Done(); }
    void UpdateButtonPress();

    static void Bind(engine::TypeBuilder<UpdateDialogueHandler>& t);

protected:
    void Start() override;

private:
    bool closed_ = false;
};

}  // namespace game
