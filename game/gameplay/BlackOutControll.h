#pragma once

#include "engine/core/Component.h"

namespace game {

// The short black fade shown while a trolley is loaded. The transport missions show its
// object; the fade animation on it calls Hide at its end.
class BlackOutControll : public engine::Component {
    CROPLINE_COMPONENT(BlackOutControll, engine::Component)
public:
    // Hides the fade's own object.
    void Hide();

    static void Bind(engine::TypeBuilder<BlackOutControll>& t);
};

}  // namespace game
