#pragma once

#include "engine/core/Component.h"

namespace game {

// A furrow emitter behind the plough (tag "TractorJaw"): the message "NewTrail" starts a new
// furrow on the object's TrailRenderer, "EndTrail" stops laying it; furrows already drawn
// stay on the field. Without a TrailRenderer both do nothing.
class FurrowTrail : public engine::Component {
    CROPLINE_COMPONENT(FurrowTrail, engine::Component)
public:
    void NewTrail();
    void EndTrail();

    static void Bind(engine::TypeBuilder<FurrowTrail>& t);
};

}  // namespace game
