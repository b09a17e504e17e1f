#pragma once

#include "game/fieldwork/PickPlace.h"

namespace game {

// The plants and flowers' pick place: a PickPlace configured by its row of the
// pick-place table.
class PlantsTransportController : public PickPlace {
    CROPLINE_COMPONENT(PlantsTransportController, PickPlace)
public:
    const PickSpec& Plan() const override;
};

}  // namespace game
