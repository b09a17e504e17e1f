#pragma once

#include <cstdint>

#include "game/fieldwork/PickPlace.h"

namespace game {

// The hay stock's pick place: a PickPlace configured by its row of the
// pick-place table. It keeps a copy of the level index, the hub's (read from the store),
// taken on start.
class AssetsController : public PickPlace {
    CROPLINE_COMPONENT(AssetsController, PickPlace)
public:
    AssetsController();

    std::int32_t LevelNo = 0;

    const PickSpec& Plan() const override;
    static void Bind(engine::TypeBuilder<AssetsController>& t);
};

}  // namespace game
