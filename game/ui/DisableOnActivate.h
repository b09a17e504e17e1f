#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Value.h"

namespace game {

// Hides every listed object whenever its own object is shown.
class DisableOnActivate : public engine::Component {
    CROPLINE_COMPONENT(DisableOnActivate, engine::Component)
public:
    std::vector<engine::ObjectHandle> ToDisable;

    static void Bind(engine::TypeBuilder<DisableOnActivate>& t) {
        t.Field("ToDisable", &DisableOnActivate::ToDisable);
    }

protected:
    void OnEnable() override;
};

}  // namespace game
