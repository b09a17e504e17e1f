/*
 * Keeps one editable table of axis and button bindings, filled from Defaults() on first use. The
 * accessors return references into it, so edits take effect at the next Input::BeginFrame().
 */
#include "engine/input/InputBindings.h"

namespace engine {
namespace {

struct Tables {
    std::vector<AxisBinding> axes;
    std::vector<ButtonBinding> buttons;
};

Tables Defaults() {
    using K = KeyCode;
    using G = GamepadButton;
    Tables t;
    t.axes = {
        {"Horizontal",
         {K::A, K::LeftArrow},
         {K::D, K::RightArrow},
         true,
         GamepadAxis::LeftX,
         {G::DpadLeft},
         {G::DpadRight}},
        {"Vertical",
         {K::S, K::DownArrow},
         {K::W, K::UpArrow},
         true,
         GamepadAxis::LeftY,
         {G::DpadDown},
         {G::DpadUp}},
        {"Sidestep", {K::Z}, {K::C}, true, GamepadAxis::RightX, {}, {}},
    };
    // One input may serve several names: Space holds both Jump and Brake, and the game decides
    // which one to read.
    t.buttons = {
        {"Jump", {K::Space}, {}, {G::South}},
        {"Brake", {K::Space}, {}, {G::East}},
        {"Interact", {K::E}, {}, {G::West}},
        {"Pause", {K::P}, {}, {G::Start}},
        {"Submit", {K::Return}, {}, {G::South}},
        {"Cancel", {K::Escape, K::AndroidBack}, {}, {G::Back}},
        {"Fire1", {K::LeftControl}, {0}, {}},
        {"Fire2", {K::LeftAlt}, {1}, {}},
        {"Fire3", {}, {2}, {}},
    };
    return t;
}

Tables& Current() {
    static Tables t = Defaults();
    return t;
}

}  // namespace

std::vector<AxisBinding>& InputBindings::Axes() {
    return Current().axes;
}
std::vector<ButtonBinding>& InputBindings::Buttons() {
    return Current().buttons;
}
void InputBindings::RestoreDefaults() {
    // Assigns into the same table, so references to the two vectors stay valid, but references to
    // single bindings do not.
    Current() = Defaults();
}

}  // namespace engine
