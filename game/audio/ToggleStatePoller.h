#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/Handle.h"
#include "engine/ui/Toggle.h"

namespace game {

// Polls the toggle on the same object every frame: `OnOn` is shown exactly while it is on,
// `OnOff` exactly while it is off (each where set).
class ToggleStatePoller : public engine::Component {
    CROPLINE_COMPONENT(ToggleStatePoller, engine::Component)
public:
    engine::ObjectHandle OnOn;
    engine::ObjectHandle OnOff;
    engine::ComponentRef<engine::Toggle> Tog;  // taken from the same object on start

    static void Bind(engine::TypeBuilder<ToggleStatePoller>& t);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
