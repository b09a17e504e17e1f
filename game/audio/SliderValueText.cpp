/*
 * Fills a text with a slider's value between two fixed strings, once per enable; the slider itself
 * is never written.
 */
#include "game/audio/SliderValueText.h"

#include "engine/core/SceneObject.h"
#include "game/base/InvariantFloat.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(SliderValueText)

void SliderValueText::Bind(engine::TypeBuilder<SliderValueText>& t) {
    t.Field("Prefix", &SliderValueText::Prefix)
        .Field("Postfix", &SliderValueText::Postfix)
        .Field("SliderValue", &SliderValueText::SliderValue);
}

void SliderValueText::Start() {
    T = Owner().GetComponent<engine::Text>();
}

void SliderValueText::OnEnable() {
    engine::Text* text = T.Get();
    engine::Slider* slider = SliderValue.Get();
    // Before start T is unset, and SliderValue may be unassigned; either way the text keeps what
    // it had.
    if (!text || !slider) {
        return;
    }
    text->text = Prefix + InvariantFloat::ToText(slider->value()) + Postfix;
}

}  // namespace game
