/*
 * Writes the selected block into the preference store, from which UI_ColorApply reads it back; the
 * two components share nothing but those keys.
 */
#include "game/ui/UI_ColorSelector.h"

#include "engine/io/PreferenceStore.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(UI_ColorSelector)

void UI_ColorSelector::Bind(engine::TypeBuilder<UI_ColorSelector>& t) {
    t.Field("SelectedColorBlock", &UI_ColorSelector::SelectedColorBlock)
        .Method("SetColor", &UI_ColorSelector::SetColor);
}

void UI_ColorSelector::SetColorWithPrefix(const std::string& prefix, engine::Color c) {
    engine::PreferenceStore::SetFloat(prefix + "R", c.r);
    engine::PreferenceStore::SetFloat(prefix + "G", c.g);
    engine::PreferenceStore::SetFloat(prefix + "B", c.b);
    engine::PreferenceStore::SetFloat(prefix + "A", c.a);
}

void UI_ColorSelector::SetColor(int) {}

// Edits to the block reach the store at the next Update(), and values written to these keys
// elsewhere are replaced then. With several selectors running, the last to update wins.
void UI_ColorSelector::Update() {
    const UI_ColorBlock& b = SelectedColorBlock;
    SetColorWithPrefix(UI_ColorBlock::PrefixOf(ThemeColour::Main), b.MainColor);
    SetColorWithPrefix(UI_ColorBlock::PrefixOf(ThemeColour::Secondary), b.SecondaryColor);
    SetColorWithPrefix(UI_ColorBlock::PrefixOf(ThemeColour::Text), b.TextColor);
    SetColorWithPrefix(UI_ColorBlock::PrefixOf(ThemeColour::SecondaryText), b.SecondaryTextColor);
}

}  // namespace game
