#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Value.h"

namespace game {

// `Delay` seconds after start, shows every set object of `Objects`; with `disableSelf`
// (and at least one object set) it then hides its own object.
class EnableAfterDelay : public engine::Component {
    CROPLINE_COMPONENT(EnableAfterDelay, engine::Component)
public:
    std::vector<engine::ObjectHandle> Objects;
    bool disableSelf = false;
    float Delay = 0.0f;

    void EnableObjects();

    static void Bind(engine::TypeBuilder<EnableAfterDelay>& t);

protected:
    void Start() override;
};

}  // namespace game
