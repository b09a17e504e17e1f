#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

// Shows a slider's value as `Prefix` + value + `Postfix` on the text of the same object,
// written in the general number format ("0.5", "1", "-20"). The text is set on every
// enable after start; the first enable comes before start and leaves it unchanged, and the
// text does not follow the slider while the object stays enabled.
class SliderValueText : public engine::Component {
    CROPLINE_COMPONENT(SliderValueText, engine::Component)
public:
    std::string Prefix;
    std::string Postfix;
    engine::ComponentRef<engine::Text> T;  // taken from the same object on start
    engine::ComponentRef<engine::Slider> SliderValue;

    static void Bind(engine::TypeBuilder<SliderValueText>& t);

protected:
    void Start() override;
    void OnEnable() override;
};

}  // namespace game
