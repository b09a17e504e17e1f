#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Value.h"

namespace game {

// After every frame, once every set object of `ToCheck` is itself active (an empty list
// counts as all), shows every set object of `ToEnable`; with `SelfDestructAfter` its own
// object then goes, otherwise it keeps checking.
class EnableWhenAllEnable : public engine::Component {
    CROPLINE_COMPONENT(EnableWhenAllEnable, engine::Component)
public:
    std::vector<engine::ObjectHandle> ToCheck;
    std::vector<engine::ObjectHandle> ToEnable;
    bool SelfDestructAfter = false;

    static void Bind(engine::TypeBuilder<EnableWhenAllEnable>& t);

protected:
    void LateUpdate() override;
};

}  // namespace game
