#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"

namespace game {

class HullMachineController;

// Field detection of the plough, on the plough's object (tag "Cultivator"): while the
// lowered blade is over a field (tag "EmptyField") it is ploughing and the furrow trails
// (objects tagged "TractorJaw") draw. Only leaving the field ends ploughing; raising the
// blade does not.
class Cultivate : public engine::Component {
    CROPLINE_COMPONENT(Cultivate, engine::Component)
public:
    bool isCultivating = false;
    engine::ComponentRef<HullMachineController> hull;

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Bind(engine::TypeBuilder<Cultivate>& t);

protected:
    void Start() override;
};

}  // namespace game
