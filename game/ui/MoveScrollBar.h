#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/Value.h"
#include "engine/ui/ScrollRect.h"

namespace game {

// Records its panel's local x position on start; `setValue` only writes a diagnostic
// line. Scenes hold it; it has no effect on the game.
class MoveScrollBar : public engine::Component {
    CROPLINE_COMPONENT(MoveScrollBar, engine::Component)
public:
    engine::ComponentRef<engine::ScrollRect> bar;
    engine::ObjectHandle panel;
    float val = 0.0f;

    void setValue(float va);

    static void Bind(engine::TypeBuilder<MoveScrollBar>& t);

protected:
    void Start() override;
};

}  // namespace game
