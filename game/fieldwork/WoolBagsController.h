#pragma once

#include "game/fieldwork/PickPlace.h"

namespace game {

// The wool bags' pick place: a PickPlace configured by its row of the
// pick-place table.
class WoolBagsController : public PickPlace {
    CROPLINE_COMPONENT(WoolBagsController, PickPlace)
public:
    const PickSpec& Plan() const override;
};

}  // namespace game
