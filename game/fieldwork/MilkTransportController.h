#pragma once

#include "game/fieldwork/PickPlace.h"

namespace game {

// The dairy farm, where milk cartons are loaded: a PickPlace configured by its row of the
// pick-place table.
class MilkTransportController : public PickPlace {
    CROPLINE_COMPONENT(MilkTransportController, PickPlace)
public:
    const PickSpec& Plan() const override;
};

}  // namespace game
