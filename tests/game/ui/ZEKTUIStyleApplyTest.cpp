// The style application: authoring passes that write records onto widgets, effects and
// sound players, and the play-mode hooks that play those players.
#include "game/ui/ZEKTUIStyleApply.h"

#include <gtest/gtest.h>

#include "UIFrameworkTestKit.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/effects/Outline.h"
#include "engine/ui/effects/Shadow.h"
#include "engine/ui/effects/SoftShadow.h"
#include "engine/ui/effects/UIGradient.h"
#include "engine/ui/effects/UIShiny.h"

namespace {

using namespace game;

// Gives each test an empty style set installed as the shared instance. A test adds records to it,
// builds a widget with an applier, and runs authoring passes by hand to see what the records
// change.
class ZEKTUIStyleApplyTest : public uifw::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The fixture and the shared instance hold the same object, so a record edited between two
        // passes is what the second pass reads.
        style = std::make_shared<ZEKTUIStyle>();
        ZEKTUIStyle::SetInstance(style);
        canvasObject = MakeCanvas();
    }
    void TearDown() override {
        // The instance is static state, so it is reset after every test, once the base class has
        // torn its world down.
        WorldTest::TearDown();
        uifw::FreshStyles::Reset();
    }

    // W is the component really added, while type says which step the applier runs. They are
    // passed separately so that a test can make them disagree, as the image with a text step does.
    template <typename W>
    ZEKTUIStyleApply* Widget(const char* name, UIComponentType type, int index = 0) {
        engine::SceneObject* o = MakeWidget(name, canvasObject);
        o->AddComponent<W>();
        auto* apply = o->AddComponent<ZEKTUIStyleApply>();
        apply->WidgetType = type;
        apply->selectedStyleIndex = index;
        return apply;
    }

    // The authoring scope lasts just for this call, and outside one ApplyUIStyle writes nothing.
    // Repeated passes show that nothing piles up, and let work that is spread over several passes
    // finish.
    static void Pass(ZEKTUIStyleApply* apply, int times = 1) {
        UIAuthoring::Scope authoring;
        for (int i = 0; i < times; ++i) {
            apply->ApplyUIStyle();
        }
    }

    std::shared_ptr<ZEKTUIStyle> style;
    engine::SceneObject* canvasObject = nullptr;
};

// Goes through the cases in which a pass must leave the widget alone: no records, an index past
// the end, no authoring scope, and no matching widget.
TEST_F(ZEKTUIStyleApplyTest, NothingIsAppliedWithoutARecordOrAWidget) {
    ZEKTUIStyleApply* apply = Widget<engine::Text>("Label", UIComponentType::Text);
    // A marker value: if it survives, the pass with an empty list did not touch the names either.
    apply->selectedStyleNames = {"as before"};
    auto* text = apply->Owner().GetComponent<engine::Text>();
    text->fontSize = 31;
    Pass(apply);  // empty list
    EXPECT_EQ(apply->selectedStyleNames, (std::vector<std::string>{"as before"}));
    style->TextStyles.emplace_back("Title");
    // The list holds one record, so only index 0 is valid.
    apply->selectedStyleIndex = 3;  // outside the list
    Pass(apply);
    EXPECT_EQ(text->fontSize, 31);
    // And not while the game plays.
    apply->selectedStyleIndex = 0;
    // The index is valid again and a record exists, so the missing authoring scope is the one
    // thing that keeps the size at 31.
    apply->ApplyUIStyle();
    EXPECT_EQ(text->fontSize, 31);
    // A text step on an image-only object has no widget to write.
    ZEKTUIStyleApply* wrong = Widget<engine::Image>("Picture", UIComponentType::Text);
    // The Title record is valid here, so the names stay empty because the object has no Text, not
    // because there is nothing to list.
    Pass(wrong);
    EXPECT_TRUE(wrong->selectedStyleNames.empty());
}

// Each record field has a _sync flag that decides whether it is written. Every field set here
// differs from what the test expects to be left alone, so a skipped or unwanted write shows.
TEST_F(ZEKTUIStyleApplyTest, TextRecordIsWrittenFlagByFlagWithItsNames) {
    ZEKTUIStyleComponentText title("Title");
    title.FontSize = 40;
    title.Alignment = engine::TextAnchor::MiddleCenter;
    title.BestFit = true;
    title.MinSize = 12;
    title.MaxSize = 50;
    title.RichText = false;
    title.RichText_sync = false;  // the widget keeps its own
    title.color = {0.1f, 0.2f, 0.3f, 1};
    title.RayCastTarget = false;
    style->TextStyles.push_back(title);
    // A second record with the same name. The applier lists one name per record, so duplicates are
    // kept and positions in the list still match the record indexes.
    style->TextStyles.emplace_back("Title");
    ZEKTUIStyleApply* apply = Widget<engine::Text>("Label", UIComponentType::Text);
    Pass(apply);
    auto* text = apply->Owner().GetComponent<engine::Text>();
    EXPECT_EQ(text->fontSize, 40);
    EXPECT_EQ(text->alignment, engine::TextAnchor::MiddleCenter);
    EXPECT_TRUE(text->resizeTextForBestFit);
    EXPECT_EQ(text->resizeTextMinSize, 12);
    EXPECT_EQ(text->resizeTextMaxSize, 50);
    // The record says false but its flag is off, so the widget's own true remains.
    EXPECT_TRUE(text->supportRichText);
    EXPECT_EQ(text->color, (engine::Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_FALSE(text->raycastTarget);
    EXPECT_EQ(apply->selectedStyleNames, (std::vector<std::string>{"Title", "Title"}));
}

// The flags of a fresh rectangle record must start switched off, or adding one would reset the
// layout of the widgets that use it. The filled name list proves that the pass did run.
TEST_F(ZEKTUIStyleApplyTest, NewRectangleRecordChangesNothing) {
    style->RectTransformStyles.emplace_back("Rect");
    ZEKTUIStyleApply* apply = Widget<engine::Image>("Box", UIComponentType::RectTransform);
    auto* rect = apply->Owner().GetComponent<engine::RectTransform>();
    rect->sizeDelta = {33, 44};
    rect->pivot = {0, 1};
    apply->Owner().GetTransform().SetLocalScale({2, 2, 2});
    Pass(apply);
    EXPECT_EQ(rect->sizeDelta, (engine::Vector2{33, 44}));
    EXPECT_EQ(rect->pivot, (engine::Vector2{0, 1}));
    EXPECT_EQ(apply->Owner().GetTransform().LocalScale(), (engine::Vector3{2, 2, 2}));
    EXPECT_EQ(apply->selectedStyleNames, (std::vector<std::string>{"Rect"}));
}

// The record holds the wanted final size, whereas sizeDelta is measured against the span between
// the anchors, so the applier has to convert.
TEST_F(ZEKTUIStyleApplyTest, RectangleSizeIsSetRelativeToTheAnchors) {
    ZEKTUIStyleComponentRectTransform r("Wide");
    r.size_sync = true;
    r.size = {300, 50};
    r.localScale_sync = true;
    r.localScale = {1.5f, 1.5f, 1};
    style->RectTransformStyles.push_back(r);
    ZEKTUIStyleApply* apply = Widget<engine::Image>("Bar", UIComponentType::RectTransform);
    auto* rect = apply->Owner().GetComponent<engine::RectTransform>();
    rect->anchorMin = {0, 0.5f};
    rect->anchorMax = {1, 0.5f};  // stretched across the 1280-wide canvas
    Frames(1);
    Pass(apply);
    // Across, the anchors span the full 1280, so 300 - 1280 gives -980. Upwards they coincide, the
    // span is 0, and 50 stays 50.
    EXPECT_FLOAT_EQ(rect->sizeDelta.x, 300.0f - 1280.0f);
    EXPECT_FLOAT_EQ(rect->sizeDelta.y, 50.0f);
    EXPECT_EQ(apply->Owner().GetTransform().LocalScale(), (engine::Vector3{1.5f, 1.5f, 1}));
}

// An effect component exists on the widget as long as its record is enabled: a pass adds it when
// missing, updates it when present and removes it when disabled.
TEST_F(ZEKTUIStyleApplyTest, EffectsComeAndGoWithTheirRecords) {
    ZEKTUIStyleComponentImage i("Panel");
    i.OutlineEffect.enabled = true;
    i.OutlineEffect.EffectDistance = {2, -2};
    i.GradientEffect.enabled = true;
    i.GradientEffect.m_Color2 = {1, 0, 0, 1};
    i.ShinyEffect.enabled = true;
    i.ShinyEffect.m_UpdateMode = AnimatorUpdateMode::UnscaledTime;
    i.SoftShadow.enabled = true;
    i.SoftShadow.ShadowType = SoftShadowType::InnerShadow;
    style->ImageStyles.push_back(i);
    ZEKTUIStyleApply* apply = Widget<engine::Image>("Panel", UIComponentType::Image);
    engine::SceneObject& o = apply->Owner();
    // Three passes, so that a step which adds without looking for an existing component would
    // leave three outlines.
    Pass(apply, 3);
    ASSERT_EQ(o.GetComponents<engine::Outline>().size(), 1u);
    EXPECT_EQ(o.GetComponent<engine::Outline>()->effectDistance, (engine::Vector2{2, -2}));
    // Outline is a kind of Shadow, so this query returns outlines too; a count of one means the
    // outline alone.
    EXPECT_EQ(o.GetComponents<engine::Shadow>().size(), 1u);  // the outline, no plain shadow
    EXPECT_EQ(o.GetComponent<engine::UIGradient>()->color2, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(o.GetComponent<engine::UIShiny>()->updateMode,
              engine::EffectUpdateMode::UnscaledTime);
    EXPECT_TRUE(o.GetComponent<engine::SoftShadow>()->inset);

    style->ImageStyles[0].OutlineEffect.enabled = false;
    style->ImageStyles[0].ShadowEffect.enabled = true;  // beside an outline: a shadow of its own
    style->ImageStyles[0].ShadowEffect.EffectDistance = {4, -4};
    Pass(apply);
    EXPECT_EQ(o.GetComponent<engine::Outline>(), nullptr);
    // With the outline gone, the one shadow left is the plain one. The removal is visible right
    // after the pass, without running a frame.
    ASSERT_EQ(o.GetComponents<engine::Shadow>().size(), 1u);
    EXPECT_EQ(o.GetComponent<engine::Shadow>()->effectDistance, (engine::Vector2{4, -4}));
}

// Because an outline also answers to a search for Shadow, the shadow step must not take it for its
// own component and overwrite it.
TEST_F(ZEKTUIStyleApplyTest, ShadowBesideAnOutlineIsSeparate) {
    ZEKTUIStyleComponentImage i("Panel");
    i.ShadowEffect.enabled = true;
    i.OutlineEffect.enabled = true;
    i.OutlineEffect.EffectColor = {1, 0, 0, 1};
    style->ImageStyles.push_back(i);
    ZEKTUIStyleApply* apply = Widget<engine::Image>("Panel", UIComponentType::Image);
    // Added before the first pass, so it comes first in the component list and is the one a
    // careless search for Shadow would find.
    auto* outline = apply->Owner().AddComponent<engine::Outline>();
    Pass(apply, 2);
    auto shadows = apply->Owner().GetComponents<engine::Shadow>();
    // Two after two passes: the existing outline was reused, and the second pass found the plain
    // shadow again instead of adding a third component.
    ASSERT_EQ(shadows.size(), 2u);
    EXPECT_EQ(shadows[0], outline);
    EXPECT_EQ(outline->effectColor, (engine::Color{1, 0, 0, 1}));
    EXPECT_FALSE(shadows[1]->Type().IsA(engine::Outline::StaticType()));
}

// The selected colour, sprite and trigger belong to the widget and are left out of what the record
// writes. The animator follows the transition: present for Animation, removed for the sprite swap.
TEST_F(ZEKTUIStyleApplyTest, SelectableStepKeepsTheWidgetsSelectedStateAndSwapsAnimator) {
    ZEKTUIStyleComponentButton b("Blue");
    b.colorBlock.normalColor = {0, 0, 1, 1};
    // Differs from the widget's own grey, so copying the whole colour block at once would fail the
    // test.
    b.colorBlock.selectedColor = {1, 0, 1, 1};
    b.HighlitedSprite = "blue_hi";
    b.transition = engine::SelectableTransition::SpriteSwap;
    style->ButtonStyles.push_back(b);
    ZEKTUIStyleApply* apply = Widget<engine::Button>("Play", UIComponentType::Button);
    auto* button = apply->Owner().GetComponent<engine::Button>();
    button->colors.selectedColor = {0.3f, 0.3f, 0.3f, 1};
    button->spriteState.selectedSprite = "own_selected";
    button->animationTriggers.selectedTrigger = "OwnSelected";
    // Put there to be removed, since the record's transition is a sprite swap.
    apply->Owner().AddComponent<engine::Animator>();
    Pass(apply, 4);
    EXPECT_EQ(button->transition, engine::SelectableTransition::SpriteSwap);
    EXPECT_EQ(button->colors.normalColor, (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(button->colors.selectedColor, (engine::Color{0.3f, 0.3f, 0.3f, 1}));
    EXPECT_EQ(button->spriteState.highlightedSprite, "blue_hi");
    EXPECT_EQ(button->spriteState.selectedSprite, "own_selected");
    EXPECT_EQ(button->animationTriggers.highlightedTrigger, "Highlited");
    EXPECT_EQ(button->animationTriggers.selectedTrigger, "OwnSelected");
    EXPECT_EQ(apply->Owner().GetComponent<engine::Animator>(), nullptr);

    // Animation brings an animator back, enabled.
    style->ButtonStyles[0].transition = engine::SelectableTransition::Animation;
    style->ButtonStyles[0].Animtor.UpdateMode = AnimatorUpdateMode::UnscaledTime;
    Pass(apply);
    engine::Animator* animator = apply->Owner().GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->Enabled());
    EXPECT_EQ(animator->updateMode, engine::AnimatorUpdateMode::UnscaledTime);
    // The transition is still Animation, so this switch alone is enough to have the animator
    // removed.
    style->ButtonStyles[0].Animtor.enabled = false;
    // Emptied first, so that the message found below comes from this pass and not from the earlier
    // removal.
    engine::Log::ClearCapture();
    Pass(apply);
    EXPECT_TRUE(engine::Log::Find("Destroying Animator", false));
    EXPECT_EQ(apply->Owner().GetComponent<engine::Animator>(), nullptr);
}

// The order of writes decides the result: the value goes in while the slider still has its old
// range, and the range is widened afterwards.
TEST_F(ZEKTUIStyleApplyTest, SliderValueIsClampedBeforeItsRangeWidens) {
    ZEKTUIStyleComponentSlider s("Volume");
    s.value = 5;
    s.MinValue = 0;
    s.MaxValue = 10;
    style->SliderStyles.push_back(s);
    ZEKTUIStyleApply* apply = Widget<engine::Slider>("Volume", UIComponentType::Slider);
    auto* slider = apply->Owner().GetComponent<engine::Slider>();
    Pass(apply);
    EXPECT_FLOAT_EQ(slider->maxValue(), 10.0f);
    // The 5 was cut to the old maximum of 1, and raising the maximum to 10 does not bring it back.
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);

    // A turn to vertical swaps the slider's layout with its direction.
    auto* rect = apply->Owner().GetComponent<engine::RectTransform>();
    rect->sizeDelta = {160, 20};
    style->SliderStyles[0].direction = engine::SliderDirection::BottomToTop;
    Pass(apply);
    EXPECT_EQ(slider->direction(), engine::SliderDirection::BottomToTop);
    // Width and height trade places, 160 by 20 becoming 20 by 160, so the bar keeps its shape
    // along the new direction.
    EXPECT_EQ(rect->sizeDelta, (engine::Vector2{20, 160}));
}

// As with the slider, the value is written against the old contents, here a single option, and the
// record's options replace them afterwards.
TEST_F(ZEKTUIStyleApplyTest, DropdownValueIsClampedBeforeItsOptionsChange) {
    ZEKTUIStyleComponentDropDown d("Level");
    d.value = 2;
    style->DropDownStyles.push_back(d);
    ZEKTUIStyleApply* apply = Widget<engine::Dropdown>("Level", UIComponentType::DropDown);
    auto* dropdown = apply->Owner().GetComponent<engine::Dropdown>();
    dropdown->ClearOptions();
    dropdown->AddOption("Only");
    Pass(apply);
    // With one option the highest index is 0, so 2 is cut to 0 and stays there, although index 2
    // exists once the three options are in.
    EXPECT_EQ(dropdown->value(), 0);
    ASSERT_EQ(dropdown->options.size(), 3u);
    EXPECT_EQ(dropdown->options[2].text, "Option C");
}

// The first pass only creates the player and stores it in Source1; the settings are written by a
// later pass that finds it there. One pass is therefore not enough to finish a new sound.
TEST_F(ZEKTUIStyleApplyTest, SoundPlayerIsMadeOnOnePassAndSetUpOnTheNext) {
    ZEKTUIStyleComponentButton b("Click");
    b.Sound.eventSoundSource.enabled = true;
    b.Sound.eventSoundSource.Volume = 0.25f;
    b.Sound.eventSoundSource.Mixer = "Effects";
    style->ButtonStyles.push_back(b);
    ZEKTUIStyleApply* apply = Widget<engine::Button>("Play", UIComponentType::Button);
    Pass(apply);
    engine::AudioSource* player = apply->Source1.Get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(&player->Owner(), &apply->Owner());
    EXPECT_EQ(player->volume, 1.0f);  // not configured yet
    Pass(apply);
    // The same player is kept, so references to it hold across passes.
    EXPECT_EQ(apply->Source1.Get(), player);
    EXPECT_EQ(player->volume, 0.25f);
    EXPECT_EQ(player->outputAudioMixerGroup, "Effects");
    EXPECT_FALSE(player->playOnAwake);

    style->ButtonStyles[0].Sound.eventSoundSource.enabled = false;
    Pass(apply);
    // Switching the sound off removes the component and leaves the reference empty within the same
    // pass.
    EXPECT_FALSE(apply->Source1);
    EXPECT_EQ(apply->Owner().GetComponent<engine::AudioSource>(), nullptr);
}

// Both sounds play from the field's own object, so the component type cannot tell the two players
// apart. Source1 and Source2 do: the first carries the value change settings, the second those for
// the end of editing.
TEST_F(ZEKTUIStyleApplyTest, InputFieldEndOfEditSoundSitsOnTheFieldBesideTheValueChangeSound) {
    ZEKTUIStyleComponentInputField f("Name");
    f.Sound.eventSoundSource.enabled = true;
    f.Sound.eventSoundSource.Pitch = 0.5f;
    f.onEndEdit.enabled = true;
    f.onEndEdit.Pitch = 1.5f;
    f.characterLimit = 12;
    style->InputFieldStyles.push_back(f);
    ZEKTUIStyleApply* apply = Widget<engine::InputField>("Name", UIComponentType::InputField);
    // A player an older pass left on a holder child moves to the field.
    engine::SceneObject* holder =
        apply->Owner().GetScene()->CreateObject("EndEditSound", &apply->Owner());
    // Source2 starts out pointing at the child's player, which is what the passes have to notice
    // and replace.
    apply->Source2 = holder->AddComponent<engine::AudioSource>();
    // Creating or moving a player and setting it up can fall on different passes; the third also
    // shows that the finished state is stable.
    Pass(apply, 3);
    EXPECT_EQ(apply->Owner().GetComponent<engine::InputField>()->characterLimit, 12);
    ASSERT_TRUE(apply->Source1);
    ASSERT_TRUE(apply->Source2);
    EXPECT_EQ(&apply->Source2->Owner(), &apply->Owner());
    EXPECT_NE(apply->Source1.Get(), apply->Source2.Get());
    // Different pitches, 0.5 and 1.5, show that neither player received the other's settings.
    EXPECT_EQ(apply->Source1->pitch, 0.5f);
    EXPECT_EQ(apply->Source2->pitch, 1.5f);
    EXPECT_FALSE(apply->Source2->playOnAwake);
    Frames(1);  // the holder's removal is done at the end of the frame
    EXPECT_EQ(apply->Owner().FindChild("EndEditSound"), nullptr);
    // Exactly two, so repeated passes left no spare players behind.
    EXPECT_EQ(apply->Owner().GetComponents<engine::AudioSource>().size(), 2u);

    style->InputFieldStyles[0].onEndEdit.enabled = false;
    Pass(apply);
    EXPECT_FALSE(apply->Source2);
    // Only the end of edit player goes; the value change player stays on the field.
    EXPECT_EQ(apply->Owner().GetComponents<engine::AudioSource>().size(), 1u);
}

// Covers play mode, so no style records and no authoring scope are used: the applier works from
// the player already stored in Source1.
TEST_F(ZEKTUIStyleApplyTest, ThePlayingGamePlaysTheClickSound) {
    ZEKTUIStyleApply* withSound = Widget<engine::Button>("Loud", UIComponentType::Button);
    // Assigned before the first frame, because the hooks are made at start.
    withSound->Source1 = withSound->Owner().AddComponent<engine::AudioSource>();
    ZEKTUIStyleApply* silent = Widget<engine::Button>("Quiet", UIComponentType::Button);
    Frames(1);  // start hooks the players
    // Drops lines from the start, leaving only what the presses log.
    engine::Log::ClearCapture();
    withSound->Owner().GetComponent<engine::Button>()->Press();
    withSound->Owner().GetComponent<engine::Button>()->Press();
    silent->Owner().GetComponent<engine::Button>()->Press();
    int plays = 0;
    for (const auto& line : engine::Log::Captured()) {
        // Counts lines that begin with this text; a match further along a line does not count.
        plays += line.text.rfind("Playing UI sound on ", 0) == 0 ? 1 : 0;
    }
    // Two presses of the loud button give two lines, and the button without a player adds none.
    EXPECT_EQ(plays, 2);
    EXPECT_TRUE(engine::Log::Find("Playing UI sound on /Canvas/Loud", false));
}

}  // namespace
