#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Shows on a machine's work button what the machine is doing: a lamp (the `on` or the
// `off` object) and a word (`onText` or `offText` in the `state` label), from a flag of the
// machine's controller: the component of type `component` on `source`, its bool field
// `field` (the cutter's isCutterDown, the sprayer's isSprayShowerOn, ...). It only reads the
// flag, so the button does what it always did. A flag that cannot be read is reported once,
// with the button's path, and the lamp stays dark.
class MachineStateLamp : public engine::Component {
    CROPLINE_COMPONENT(MachineStateLamp, engine::Component)
public:
    engine::ObjectHandle source;
    std::string component;
    std::string field;
    engine::ObjectHandle on;
    engine::ObjectHandle off;
    engine::ObjectHandle state;
    std::string onText = "On";
    std::string offText = "Off";

    // The flag as read now; false when it cannot be read.
    bool Read(bool& value) const;

    static void Bind(engine::TypeBuilder<MachineStateLamp>& t);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Show(bool value, bool known);
    bool reported_ = false;
};

}  // namespace game
