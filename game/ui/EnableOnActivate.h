#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Value.h"

namespace game {

// Shows every listed object whenever its own object is shown.
class EnableOnActivate : public engine::Component {
    CROPLINE_COMPONENT(EnableOnActivate, engine::Component)
public:
    std::vector<engine::ObjectHandle> ToEnable;

    static void Bind(engine::TypeBuilder<EnableOnActivate>& t) {
        t.Field("ToEnable", &EnableOnActivate::ToEnable);
    }

protected:
    void OnEnable() override;
};

}  // namespace game
