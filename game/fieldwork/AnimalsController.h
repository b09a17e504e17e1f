#pragma once

#include "game/fieldwork/PickPlace.h"

namespace game {

// The animals' pick place: a PickPlace configured by its row of the
// pick-place table.
class AnimalsController : public PickPlace {
    CROPLINE_COMPONENT(AnimalsController, PickPlace)
public:
    const PickSpec& Plan() const override;
};

}  // namespace game
