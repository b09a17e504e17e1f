#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/Handle.h"
#include "engine/ui/Toggle.h"

namespace game {

// Shows `onSceneObject` while the toggle on the same object is on and `offSceneObject`
// while it is off, at once on every change, and again on start and on every enable.
class ToggleHandler : public engine::Component {
    CROPLINE_COMPONENT(ToggleHandler, engine::Component)
public:
    engine::ComponentRef<engine::Toggle> valueToggle;  // the toggle on the same object
    engine::ObjectHandle onSceneObject;
    engine::ObjectHandle offSceneObject;

    void Apply(bool on);

    static void Bind(engine::TypeBuilder<ToggleHandler>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void ApplyCurrent();
};

}  // namespace game
