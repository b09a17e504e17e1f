#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/ui/Text.h"

namespace game {

// The information notice: shows the schedule's heading and text until it is closed;
// closing restores the time scale to 1.
class InformationDialogueHandler : public engine::Component {
    CROPLINE_COMPONENT(InformationDialogueHandler, engine::Component)
public:
    engine::ComponentRef<engine::Text> Text;
    engine::ComponentRef<engine::Text> Heading;

    void DoneInformation();

    static void Bind(engine::TypeBuilder<InformationDialogueHandler>& t);

protected:
    void Start() override;
};

}  // namespace game
