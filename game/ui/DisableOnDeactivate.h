#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Value.h"

namespace game {

// Brings every listed object back (shows it) whenever its own object is hidden: the
// listed objects stand in for this one while it is away.
class DisableOnDeactivate : public engine::Component {
    CROPLINE_COMPONENT(DisableOnDeactivate, engine::Component)
public:
    std::vector<engine::ObjectHandle> ToDisable;

    static void Bind(engine::TypeBuilder<DisableOnDeactivate>& t) {
        t.Field("ToDisable", &DisableOnDeactivate::ToDisable);
    }

protected:
    void OnDisable() override;
};

}  // namespace game
