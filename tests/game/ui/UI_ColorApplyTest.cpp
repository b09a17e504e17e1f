/*
 * Checks how stored theme colours reach widgets through UI_ColorApply. The fixture stores four
 * colours by prefix before each test; a test then builds a widget with the applier on it, runs
 * frames, and compares the widget's colours with the stored ones. The tests cover inversion, which
 * components on a shared object are recoloured, and a colour changed while the world runs.
 */
#include "game/ui/UI_ColorApply.h"

#include <gtest/gtest.h>

#include "UIFrameworkTestKit.h"
#include "engine/io/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/StoredKeys.h"
#include "game/ui/UI_ColorSelector.h"

namespace {

using game::ContentType;
using game::UI_ColorApply;

// The tolerance absorbs float rounding, as in 1 - 0.2f against 0.8f.
void ExpectColor(engine::Color c, engine::Color want) {
    EXPECT_NEAR(c.r, want.r, 1e-6);
    EXPECT_NEAR(c.g, want.g, 1e-6);
    EXPECT_NEAR(c.b, want.b, 1e-6);
    EXPECT_NEAR(c.a, want.a, 1e-6);
}

class ColourThemeTest : public uifw::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        canvasObject = MakeCanvas();
        // Main and secondary differ in every channel, so a mix-up of the two shows in any of them.
        game::UI_ColorSelector::SetColorWithPrefix("MainColor", {0.9f, 0.1f, 0.1f, 1});
        game::UI_ColorSelector::SetColorWithPrefix("SecondaryColor", {0.2f, 0.4f, 0.6f, 1});
        game::UI_ColorSelector::SetColorWithPrefix("TextColor", {1, 1, 1, 1});
        game::UI_ColorSelector::SetColorWithPrefix("SecondaryTextColor", {0, 0, 0, 0.5f});
    }
    engine::SceneObject* canvasObject = nullptr;
};

TEST_F(ColourThemeTest, InvertedSecondaryImage) {
    engine::SceneObject* o = MakeWidget("Panel", canvasObject);
    auto* image = o->AddComponent<engine::Image>();
    auto* apply = o->AddComponent<UI_ColorApply>();
    apply->ColorType = ContentType::Secondary;
    apply->Inverted = true;
    Frames(1);
    // Inversion takes each channel from one and leaves alpha: 0.2, 0.4, 0.6 becomes 0.8, 0.6, 0.4.
    ExpectColor(image->color, {0.8f, 0.6f, 0.4f, 1});
    // The literal key and the typed key must reach the same stored value.
    EXPECT_EQ(engine::PreferenceStore::GetFloat("SecondaryColorG"),
              game::StoredKeys::Get(
                  game::StoredKeys::Colour(game::ThemeColour::Secondary, game::ColourChannel::G)));
}

TEST_F(ColourThemeTest, AButtonTakesPrecedenceOverAnImageButNotOverAText) {
    engine::SceneObject* o = MakeWidget("Play", canvasObject);
    auto* image = o->AddComponent<engine::Image>();
    // Grey matches no theme colour, so a write to the image would show.
    image->color = {0.5f, 0.5f, 0.5f, 1};
    auto* button = o->AddComponent<engine::Button>();
    button->colors.disabledColor = {0.1f, 0.1f, 0.1f, 1};
    auto* text = o->AddComponent<engine::Text>();
    o->AddComponent<UI_ColorApply>();  // Main
    Frames(2);
    ExpectColor(image->color, {0.5f, 0.5f, 0.5f, 1});
    ExpectColor(button->colors.normalColor, {0.9f, 0.1f, 0.1f, 1});
    ExpectColor(button->colors.highlightedColor, {0.9f, 0.1f, 0.1f, 1});
    // Pressed takes the secondary colour although the applier is on Main.
    ExpectColor(button->colors.pressedColor, {0.2f, 0.4f, 0.6f, 1});
    ExpectColor(button->colors.disabledColor, {0.1f, 0.1f, 0.1f, 1});
    ExpectColor(text->color, {1, 1, 1, 1});
    ExpectColor(image->Tint(), {0.9f, 0.1f, 0.1f, 1});  // shown at once, not at the next hover
}

TEST_F(ColourThemeTest, ASelectorChangeRecoloursTheNextFrame) {
    auto* selector = Make("Theme")->AddComponent<game::UI_ColorSelector>();
    selector->SelectedColorBlock.TextColor = {0.3f, 0.3f, 0.9f, 1};
    engine::SceneObject* o = MakeWidget("Label", canvasObject);
    auto* text = o->AddComponent<engine::Text>();
    o->AddComponent<UI_ColorApply>();
    Frames(2);
    ExpectColor(text->color, {0.3f, 0.3f, 0.9f, 1});
    // Only the selector's block is edited; nothing calls the applier.
    selector->SelectedColorBlock.TextColor = {0.1f, 0.8f, 0.1f, 1};
    Frames(1);
    ExpectColor(text->color, {0.1f, 0.8f, 0.1f, 1});
    // Alpha stays 0.3 while blue goes from 1 to 0.
    ExpectColor(UI_ColorApply::Inverse({0.25f, 0.5f, 1, 0.3f}), {0.75f, 0.5f, 0, 0.3f});
}

}  // namespace
