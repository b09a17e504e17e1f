#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// A trigger along the way from an implement to its field. Anything entering it hides the
// "attached" arrow (16) through the "GameController" object; in levels 10 to 13 it also
// shows the arrow (17) that leads on to those levels' second land.
class HideArrow : public engine::Component {
    CROPLINE_COMPONENT(HideArrow, engine::Component)
public:
    // The level played, read from the store on start.
    std::int32_t LevelNo = 0;

    void OnTriggerEnter(engine::Collider& other) override;

    static void Bind(engine::TypeBuilder<HideArrow>& t);

protected:
    void Start() override;
};

}  // namespace game
