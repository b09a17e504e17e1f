#pragma once

#include "game/fieldwork/PickPlace.h"

namespace game {

// The wheat bags' pick place: a PickPlace configured by its row of the
// pick-place table.
class WheatBagController : public PickPlace {
    CROPLINE_COMPONENT(WheatBagController, PickPlace)
public:
    const PickSpec& Plan() const override;
};

}  // namespace game
