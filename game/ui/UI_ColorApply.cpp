/*
 * Pulls the theme from the preference store into four cached colours on each Update(), then paints
 * whichever widgets the object has. The setters read only that cache, so one called before the
 * first Update() paints transparent black. Buttons need an extra step, because changing their
 * colour block does not by itself repaint the state they are in.
 */
#include "game/ui/UI_ColorApply.h"

#include <algorithm>

#include "engine/io/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UI_ColorBlock.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(UI_ColorApply)

void UI_ColorApply::Bind(engine::TypeBuilder<UI_ColorApply>& t) {
    t.Field("Type", &UI_ColorApply::ColorType)
        .Field("Inverted", &UI_ColorApply::Inverted)
        .Method("SetButtonColor", &UI_ColorApply::SetButtonColor)
        .Method("SetImageColor", &UI_ColorApply::SetImageColor)
        .Method("SetTextColor", &UI_ColorApply::SetTextColor);
}

// The suffixes must match those UI_ColorSelector::SetColorWithPrefix() writes; the prefix
// "MainColor" reads "MainColorR" to "MainColorA".
engine::Color UI_ColorApply::GetColorWithPrefix(const std::string& prefix) {
    return {engine::PreferenceStore::GetFloat(prefix + "R"),
            engine::PreferenceStore::GetFloat(prefix + "G"),
            engine::PreferenceStore::GetFloat(prefix + "B"),
            engine::PreferenceStore::GetFloat(prefix + "A")};
}

// For example (0.2, 0.5, 1, 0.8) becomes (0.8, 0.5, 0, 0.8).
engine::Color UI_ColorApply::Inverse(engine::Color c) {
    return {1.0f - c.r, 1.0f - c.g, 1.0f - c.b, c.a};
}

void UI_ColorApply::Update() {
    MainColor = GetColorWithPrefix(UI_ColorBlock::PrefixOf(ThemeColour::Main));
    SecondaryColor = GetColorWithPrefix(UI_ColorBlock::PrefixOf(ThemeColour::Secondary));
    TextColor = GetColorWithPrefix(UI_ColorBlock::PrefixOf(ThemeColour::Text));
    SecondaryTextColor = GetColorWithPrefix(UI_ColorBlock::PrefixOf(ThemeColour::SecondaryText));
    if (Owner().GetComponent<engine::Button>()) {
        SetButtonColor();
    } else if (Owner().GetComponent<engine::Image>()) {
        SetImageColor();
    }
    // Tested apart from the button and image choice, so an object with an image and a text gets
    // both recoloured.
    if (Owner().GetComponent<engine::Text>()) {
        SetTextColor();
    }
}

void UI_ColorApply::SetButtonColor() {
    auto* button = Owner().GetComponent<engine::Button>();
    if (!button) {
        return;
    }
    // With a red main and a blue secondary colour, a Main button is red when normal or highlighted
    // and blue when pressed; a Secondary button is the reverse.
    const bool main = ColorType == ContentType::Main;
    engine::ColorBlock colors = button->colors;
    colors.normalColor = main ? MainColor : SecondaryColor;
    colors.highlightedColor = main ? MainColor : SecondaryColor;
    colors.pressedColor = main ? SecondaryColor : MainColor;
    // `old` is a reference to the button's live block, so the comparison has to finish before the
    // assignment below, or it would find no change.
    const engine::ColorBlock& old = button->colors;
    const bool changed = !(old.normalColor == colors.normalColor) ||
                         !(old.highlightedColor == colors.highlightedColor) ||
                         !(old.pressedColor == colors.pressedColor);
    button->colors = colors;
    // This runs every frame; without the test, the instant fade would be issued each time and
    // override the button's own fades between states. Comparing three colours is enough, as the
    // others were copied unchanged.
    if (changed) {
        ShowStateColour(*button);
    }
}

void UI_ColorApply::ShowStateColour(engine::Button& button) {
    // A selectable tints only when its state changes; a new theme must show at once.
    engine::Graphic* g = button.TargetGraphic();
    // Buttons with another transition, or with no target graphic, have no tint to refresh.
    if (!g || button.transition != engine::SelectableTransition::ColorTint) {
        return;
    }
    const engine::ColorBlock& b = button.colors;
    engine::Color c = b.normalColor;
    switch (button.CurrentState()) {
        case engine::SelectionState::Normal:
            c = b.normalColor;
            break;
        case engine::SelectionState::Highlighted:
            c = b.highlightedColor;
            break;
        case engine::SelectionState::Pressed:
            c = b.pressedColor;
            break;
        case engine::SelectionState::Selected:
            c = b.selectedColor;
            break;
        case engine::SelectionState::Disabled:
            c = b.disabledColor;
            break;
    }
    // Alpha is scaled along with the rest. With a multiplier of 2, a channel of 0.3 becomes 0.6
    // and one of 0.6 is held at 1.
    auto scaled = [&](float v) { return std::clamp(v * b.colorMultiplier, 0.0f, 1.0f); };
    g->CrossFadeColor({scaled(c.r), scaled(c.g), scaled(c.b), scaled(c.a)}, 0.0f, true, true);
}

void UI_ColorApply::SetImageColor() {
    auto* image = Owner().GetComponent<engine::Image>();
    if (!image) {
        return;
    }
    const engine::Color c = ColorType == ContentType::Main ? MainColor : SecondaryColor;
    // The inverse is taken from the cached theme colour, not from the image's current one, so
    // repeating it each frame does not flip the colour back and forth.
    image->color = Inverted ? Inverse(c) : c;
}

void UI_ColorApply::SetTextColor() {
    auto* text = Owner().GetComponent<engine::Text>();
    if (!text) {
        return;
    }
    // Takes the text pair of the theme, so a text and an image of the same ColorType can differ in
    // colour.
    const engine::Color c = ColorType == ContentType::Main ? TextColor : SecondaryTextColor;
    text->color = Inverted ? Inverse(c) : c;
}

}  // namespace game
