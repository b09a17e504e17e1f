#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"

namespace game {

// Asks a player holding the phone upright to turn it: the screens are laid out for
// landscape, so while the screen is taller than wide `Panel` (a full-screen notice that
// takes every touch) covers the game. One instance lives for the whole run and survives
// scene loads; a second one destroys itself on create.
class TurnDeviceNotice : public engine::Component {
    CROPLINE_COMPONENT(TurnDeviceNotice, engine::Component)
public:
    engine::ObjectHandle Panel;

    static inline engine::ComponentRef<TurnDeviceNotice> Instance;

    static void Bind(engine::TypeBuilder<TurnDeviceNotice>& t);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool duplicate_ = false;
};

}  // namespace game
