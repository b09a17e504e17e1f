#pragma once

#include "engine/core/Component.h"

namespace game {

// Carries no behaviour; scenes may hold it.
class Swipe : public engine::Component {
    CROPLINE_COMPONENT(Swipe, engine::Component)
};

}  // namespace game
