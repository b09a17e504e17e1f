#pragma once

#include "engine/core/Component.h"

namespace game {

// A trigger that hides its own object as soon as anything enters it.
class HideObject : public engine::Component {
    CROPLINE_COMPONENT(HideObject, engine::Component)
public:
    void OnTriggerEnter(engine::Collider& other) override;

    static void Bind(engine::TypeBuilder<HideObject>& t);
};

}  // namespace game
