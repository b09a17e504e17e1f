#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"

namespace engine {
class Button;
}

namespace game {

// Which pair of theme colours a themed widget takes.
enum class ContentType : std::int32_t { Main = 0, Secondary = 1 };
CROPLINE_ENUM(ContentType, "Main", "Secondary")

// Recolours the button, image or text on its object from the stored UI colour theme every
// frame. A button (which takes precedence over an image on the same object) gets new
// normal, highlighted and pressed colours and keeps its others; an image takes the main
// or secondary colour and a text the text or secondary text colour, with red, green and
// blue inverted when `Inverted` is set (alpha stays). Buttons ignore `Inverted`.
class UI_ColorApply : public engine::Component {
    CROPLINE_COMPONENT(UI_ColorApply, engine::Component)
public:
    // Bound as "Type" (the component base already has a Type()).
    ContentType ColorType = ContentType::Main;
    bool Inverted = false;

    // The colour stored under `prefix` + "R", "G", "B" and "A" (absent channels read 0).
    static engine::Color GetColorWithPrefix(const std::string& prefix);
    void SetButtonColor();
    void SetImageColor();
    void SetTextColor();
    // (1 − red, 1 − green, 1 − blue, alpha).
    static engine::Color Inverse(engine::Color c);

    static void Bind(engine::TypeBuilder<UI_ColorApply>& t);

protected:
    void Update() override;

private:
    static void ShowStateColour(engine::Button& button);

    engine::Color MainColor{0, 0, 0, 0};
    engine::Color SecondaryColor{0, 0, 0, 0};
    engine::Color TextColor{0, 0, 0, 0};
    engine::Color SecondaryTextColor{0, 0, 0, 0};
};

}  // namespace game
