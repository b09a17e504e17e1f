#pragma once

#include "engine/core/Component.h"

namespace game {

// A button's way to the tracking-consent handler: makes sure it exists.
class iOSATTUIHandler : public engine::Component {
    CROPLINE_COMPONENT(iOSATTUIHandler, engine::Component)
public:
    void AppTrackingTransparencyCheckiOS();

    static void Bind(engine::TypeBuilder<iOSATTUIHandler>& t);
};

}  // namespace game
