// The style asset and its records: defaults of the named and parameterless constructors,
// the list operations on the style in force, and storage that keeps every field.
#include "game/ui/ZEKTUIStyle.h"

#include <gtest/gtest.h>

#include "UIFrameworkTestKit.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneWriter.h"

namespace {

using namespace game;
using engine::Color;

// Compares each channel within 1e-6, because the expected colours are decimals rounded to seven
// places. For example 200/255 is written 0.7843137, and an exact comparison would depend on how
// each side was rounded.
void ExpectColor(Color c, Color want) {
    EXPECT_NEAR(c.r, want.r, 1e-6);
    EXPECT_NEAR(c.g, want.g, 1e-6);
    EXPECT_NEAR(c.b, want.b, 1e-6);
    EXPECT_NEAR(c.a, want.a, 1e-6);
}

// The field count is fixed as well as the defaults: ten lists plus selectedUIControls make 11. A
// new stored field therefore fails this test until the count is raised.
TEST(ZEKTUIStyleRecords, NewStyleHasTenEmptyListsAndShowsText) {
    ZEKTUIStyle s;
    EXPECT_EQ(s.selectedUIControls, UIComponentType::Text);
    EXPECT_TRUE(s.RectTransformStyles.empty() && s.ImageStyles.empty() && s.TextStyles.empty() &&
                s.ButtonStyles.empty() && s.ToggleStyles.empty() && s.SliderStyles.empty() &&
                s.ScrollBarStyles.empty() && s.DropDownStyles.empty() &&
                s.InputFieldStyles.empty() && s.ScrollRectFieldStyles.empty());
    // Ten lists and the page choice, nothing else stored.
    EXPECT_EQ(ZEKTUIStyle::StaticType().fields.size(), 11u);
}

TEST(ZEKTUIStyleRecords, BlueButtonDefaults) {
    ZEKTUIStyleComponentButton b("Blue");
    // Comparing the number instead of the enumerator pins the value itself, so reordering
    // UIComponentType is noticed here.
    EXPECT_EQ(static_cast<int>(b.Type), 3);
    EXPECT_EQ(b.stylename, "Blue");
    EXPECT_TRUE(b.foldout);
    EXPECT_EQ(b.transition, engine::SelectableTransition::ColorTint);
    EXPECT_TRUE(b.transition_sync);
    ExpectColor(b.colorBlock.normalColor, {1, 1, 1, 1});
    ExpectColor(b.colorBlock.highlightedColor, {1, 1, 1, 1});
    ExpectColor(b.colorBlock.pressedColor, {0.7843137f, 0.7843137f, 0.7843137f, 1});
    // The selected colour starts fully transparent, unlike the other four states, which all have a
    // visible colour.
    ExpectColor(b.colorBlock.selectedColor, {0, 0, 0, 0});
    ExpectColor(b.colorBlock.disabledColor, {0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f});
    EXPECT_EQ(b.colorBlock.colorMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(b.colorBlock.fadeDuration, 0.1f);
    EXPECT_EQ(b.NormalTrigger, "Normal");
    EXPECT_EQ(b.HighlitedTrigger, "Highlited");
    EXPECT_EQ(b.PressedTrigger, "Pressed");
    EXPECT_EQ(b.DisabledTrigger, "Disabled");
    EXPECT_TRUE(b.Animtor.enabled);
    EXPECT_FALSE(b.Sound.eventSoundSource.enabled);
    // A bare sound record starts with PlayOnCreate on (see SoundRecordDefaults); the selectable
    // record that wraps it here turns it off.
    EXPECT_FALSE(b.Sound.eventSoundSource.PlayOnCreate);
}

// The named and the parameterless constructor of a kind do not agree on colour: text is dark grey
// with a name and white without, an image is white with a name and fully transparent without. Code
// that swaps one constructor for the other changes what is drawn.
TEST(ZEKTUIStyleRecords, ConstructorsGiveTheirColours) {
    ExpectColor(ZEKTUIStyleComponentText("T").color, {0.1960784f, 0.1960784f, 0.1960784f, 1});
    ExpectColor(ZEKTUIStyleComponentText().color, {1, 1, 1, 1});
    ExpectColor(ZEKTUIStyleComponentImage("I").color, {1, 1, 1, 1});
    ExpectColor(ZEKTUIStyleComponentImage().color, {0, 0, 0, 0});
    EXPECT_EQ(ZEKTUIStyleComponentText().Type, UIComponentType::Text);
    EXPECT_EQ(ZEKTUIStyleComponentImage().Type, UIComponentType::Image);
    // The graphic records always carry their five effects, off.
    ZEKTUIStyleComponentImage i("I");
    // The flags are joined with ||, so a single effect that starts enabled fails the check.
    EXPECT_FALSE(i.OutlineEffect.enabled || i.ShadowEffect.enabled || i.GradientEffect.enabled ||
                 i.ShinyEffect.enabled || i.SoftShadow.enabled);
    EXPECT_EQ(i.fillMethod, engine::FillMethod::Radial360);
    EXPECT_EQ(i.GradientEffect.m_ColorSpace, engine::GradientColorSpace::Uninitialized);
}

TEST(ZEKTUIStyleRecords, KindsAndTheirOwnDefaults) {
    ZEKTUIStyleComponentDropDown d("D");
    // This is an ASSERT so that a shorter list stops the test before the indexing below reads past
    // its end.
    ASSERT_EQ(d.optionsList.size(), 3u);
    EXPECT_EQ(d.optionsList[0].text, "Option A");
    EXPECT_EQ(d.optionsList[1].text, "Option B");
    EXPECT_EQ(d.optionsList[2].text, "Option C");
    for (const auto& o : d.optionsList) {
        EXPECT_TRUE(o.image.empty());
    }
    ZEKTUIStyleComponentRectTransform r("R");
    // No part of the rect is synchronised by default, whereas a button's transition_sync starts
    // on.
    EXPECT_FALSE(r.localPosition_sync || r.size_sync || r.pivot_sync || r.localRotation_sync ||
                 r.localScale_sync);
    EXPECT_EQ(r.size, (engine::Vector2{160, 40}));
    EXPECT_EQ(ZEKTUIStyleComponentToggle("T").toggleTransition, engine::ToggleTransition::Fade);
    EXPECT_FLOAT_EQ(ZEKTUIStyleComponentScrollBar("S").Size, 0.2f);
    ZEKTUIStyleComponentInputField f("F");
    EXPECT_EQ(f.inputType, engine::InputType::AutoCorrect);
    EXPECT_FALSE(f.onEndEdit.PlayOnCreate);
    ExpectColor(f.SelectionColor, {0.6588235f, 0.8078431f, 1, 1});
    ZEKTUIStyleComponentScrollRect v("V");
    EXPECT_EQ(v.movementType, engine::MovementType::Elastic);
    EXPECT_FLOAT_EQ(v.HorizontalScrollbarSpacing, -3.0f);
    EXPECT_FALSE(v.onValueChange.PlayOnCreate);
    // Each kind names itself.
    EXPECT_EQ(static_cast<int>(ZEKTUIStyleComponentSlider("S").Type), 5);
    EXPECT_EQ(static_cast<int>(ZEKTUIStyleComponentScrollRect("V").Type), 9);
}

TEST(ZEKTUIStyleRecords, SoundRecordDefaults) {
    ZEKTUISoundEffectAudioSource s;
    EXPECT_FALSE(s.enabled);
    // On in the bare record; the last check of this test shows the selectable wrapper switching it
    // off.
    EXPECT_TRUE(s.PlayOnCreate);
    EXPECT_FALSE(s.Loop);
    EXPECT_EQ(s.Priority, 128);
    EXPECT_EQ(s.Volume, 1.0f);
    EXPECT_EQ(s.Pitch, 1.0f);
    EXPECT_EQ(s.StereoPan, 0.0f);
    EXPECT_EQ(s.SpatialBlend, 0.0f);
    EXPECT_EQ(s.ReverbZoneMix, 1.0f);
    EXPECT_FALSE(ZEKTUISoundEffectSelectable().eventSoundSource.PlayOnCreate);
}

// No asset is put in here, so a test starts without any style to load. The styles member is
// declared last and is therefore destroyed before the content.
class ZEKTUIStyleTest : public ::testing::Test {
protected:
    uifw::TempContent content;
    uifw::FreshStyles styles;
};

TEST_F(ZEKTUIStyleTest, ListOperationsActOnTheStyleInForce) {
    engine::Log::ClearCapture();
    ZEKTUIStyle::GetButtonStyles();  // no style assets: a new empty style is made
    EXPECT_TRUE(engine::Log::Find("Creating Arrays 2", false));
    ZEKTUIStyle other;
    // AddButtonStyle is static, so calling it through an object ignores that object. Both this
    // call and the next append to the style in force, which ends with two records while other
    // keeps none.
    other.AddButtonStyle(ZEKTUIStyleComponentButton("Blue"));  // goes to the current one
    ZEKTUIStyle::AddButtonStyle(ZEKTUIStyleComponentButton("Blue"));
    EXPECT_TRUE(other.ButtonStyles.empty());
    ASSERT_EQ(ZEKTUIStyle::GetButtonStyles().size(), 2u);
    EXPECT_EQ(ZEKTUIStyle::GetButtonStyles()[1].stylename, "Blue");  // same names, two records
    ZEKTUIStyle::SetSelectedUIControls(UIComponentType::Slider);
    EXPECT_EQ(ZEKTUIStyle::Instance()->selectedUIControls, UIComponentType::Slider);
}

// The style is written, loaded and written again, and the two texts must match. A field the writer
// leaves out would be absent from both texts, so the checks on the loaded object are needed too.
// They work because the values set here differ from the known defaults, such as priority 7 instead
// of 128: a lost field would come back as its default.
TEST_F(ZEKTUIStyleTest, EveryFieldSurvivesStoringAndReadingBack) {
    ZEKTUIStyle s;
    s.selectedUIControls = UIComponentType::InputField;
    ZEKTUIStyleComponentImage image("Panel");
    image.color = {0.2f, 0.4f, 0.6f, 0.8f};
    image.type = engine::ImageType::Filled;
    image.fillOrigin = 2;
    image.sourceImage = "ui_panel";
    image.ShinyEffect.enabled = true;
    image.ShinyEffect.m_UpdateMode = AnimatorUpdateMode::UnscaledTime;
    image.GradientEffect.m_ColorSpace = engine::GradientColorSpace::Linear;
    // 0.25 and -0.5 are exact in binary, so they can be compared with == later; colours such as
    // 0.2 go through ExpectColor.
    image.GradientEffect.m_Offset2 = {0.25f, -0.5f};
    image.SoftShadow.ShadowType = SoftShadowType::InnerShadow;
    s.ImageStyles.push_back(image);
    ZEKTUIStyleComponentButton button("Blue");
    button.colorBlock.selectedColor = {0.5f, 0.5f, 0.5f, 1};
    button.Sound.eventSoundSource.enabled = true;
    // The test puts in no clip of this name; only the name itself is compared after reading.
    button.Sound.eventSoundSource.Clip.SetName("Sounds/Effects/Clicks/ClickSound");
    button.Sound.eventSoundSource.Priority = 7;
    button.transition = engine::SelectableTransition::Animation;
    button.Animtor.controller = "ButtonPulse";
    button.Animtor.CullingMode = AnimatorCullingMode::CullCompletely;
    s.ButtonStyles.push_back(button);
    ZEKTUIStyleComponentDropDown dropdown("Choice");
    // Replaces the three options the named constructor supplies with two, leaving the first blank.
    // The size check after loading would notice options added to the list instead of replacing it.
    dropdown.optionsList = {{}, {}};
    dropdown.optionsList[1].text = "Hard";
    dropdown.optionsList[1].image = "hard_icon";
    dropdown.value = 1;
    s.DropDownStyles.push_back(dropdown);
    ZEKTUIStyleComponentInputField field("Name");
    field.keyBoardType = engine::KeyboardType::EmailAddress;
    field.CaretWidth = 3;
    s.InputFieldStyles.push_back(field);

    std::string text, again;
    engine::ContentError error;
    ASSERT_TRUE(engine::SceneWriter::WriteAsset(ZEKTUIStyle::StaticType(), &s, text, error))
        << error.ToText();
    // The file name without its folder and extension is the name Load takes below.
    content.Put("assets/Round.json", text);
    auto read = engine::Resources::Load<ZEKTUIStyle>("Round");
    ASSERT_TRUE(read) << text;
    ASSERT_TRUE(
        engine::SceneWriter::WriteAsset(ZEKTUIStyle::StaticType(), read.get(), again, error));
    // Equal text covers the fields written out, including the many this test never sets.
    EXPECT_EQ(again, text);

    EXPECT_EQ(read->selectedUIControls, UIComponentType::InputField);
    const auto& i = read->ImageStyles.at(0);
    EXPECT_EQ(i.stylename, "Panel");
    ExpectColor(i.color, {0.2f, 0.4f, 0.6f, 0.8f});
    EXPECT_EQ(i.type, engine::ImageType::Filled);
    EXPECT_EQ(i.fillOrigin, 2);
    EXPECT_EQ(i.sourceImage, "ui_panel");
    EXPECT_TRUE(i.ShinyEffect.enabled);
    EXPECT_EQ(i.ShinyEffect.m_UpdateMode, AnimatorUpdateMode::UnscaledTime);
    EXPECT_EQ(i.GradientEffect.m_ColorSpace, engine::GradientColorSpace::Linear);
    EXPECT_EQ(i.GradientEffect.m_Offset2, (engine::Vector2{0.25f, -0.5f}));
    EXPECT_EQ(i.SoftShadow.ShadowType, SoftShadowType::InnerShadow);
    const auto& b = read->ButtonStyles.at(0);
    // The test never sets Type; the named constructor does, and the loaded record has to carry the
    // same kind.
    EXPECT_EQ(b.Type, UIComponentType::Button);
    ExpectColor(b.colorBlock.selectedColor, {0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(b.Sound.eventSoundSource.Clip.Name(), "Sounds/Effects/Clicks/ClickSound");
    EXPECT_EQ(b.Sound.eventSoundSource.Priority, 7);
    EXPECT_FALSE(b.Sound.eventSoundSource.PlayOnCreate);
    EXPECT_EQ(b.Animtor.controller, "ButtonPulse");
    EXPECT_EQ(b.Animtor.CullingMode, AnimatorCullingMode::CullCompletely);
    const auto& d = read->DropDownStyles.at(0);
    ASSERT_EQ(d.optionsList.size(), 2u);
    EXPECT_EQ(d.optionsList[1].image, "hard_icon");
    EXPECT_EQ(d.value, 1);
    EXPECT_EQ(read->InputFieldStyles.at(0).keyBoardType, engine::KeyboardType::EmailAddress);
    EXPECT_EQ(read->InputFieldStyles.at(0).CaretWidth, 3);
}

}  // namespace
