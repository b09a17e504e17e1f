/*
 * Checks that the click component provides its own audio player and starts it when the widget on
 * the same object is used. The path is the same for each kind: attach the sound, run a frame so
 * the player is there and silent, operate the widget, then look at the player. A plain object
 * shows that the player does not depend on a widget.
 */
#include "game/audio/ButtonClickSound.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/audio/SelectableSoundHandler.h"
#include "tests/game/audio/AudioFixture.h"

namespace game {
namespace {

class ButtonClickSoundTest : public audiotest::AudioTest {
protected:
    // A template, so that SelectableSoundHandler gets the same setup and can be checked through a
    // ButtonClickSound pointer.
    template <typename Sound>
    Sound* On(engine::SceneObject* o) {
        auto* sound = o->AddComponent<Sound>();
        sound->Clip = Clip("Click");
        sound->Mixer = "Effects";
        return sound;
    }
};

TEST_F(ButtonClickSoundTest, EachWidgetKindPlaysTheClickWhenUsed) {
    auto* button = Make("Button")->AddComponent<engine::Button>();
    auto* toggle = Make("Toggle")->AddComponent<engine::Toggle>();
    auto* slider = Make("Slider")->AddComponent<engine::Slider>();
    auto* dropdown = Make("Dropdown")->AddComponent<engine::Dropdown>();
    dropdown->AddOption("Low");
    // The second option is what makes index 1 a valid choice further down.
    dropdown->AddOption("High");
    ButtonClickSound* sounds[] = {
        On<ButtonClickSound>(&button->Owner()), On<SelectableSoundHandler>(&toggle->Owner()),
        On<ButtonClickSound>(&slider->Owner()), On<ButtonClickSound>(&dropdown->Owner())};
    Frames(1);
    for (ButtonClickSound* s : sounds) {
        ASSERT_NE(s->Audio(), nullptr);
        EXPECT_FALSE(s->Audio()->IsPlaying());
        EXPECT_EQ(s->Audio()->outputAudioMixerGroup, "Effects");
        EXPECT_EQ(s->Audio()->spatialBlend, 0.0f);
        EXPECT_FALSE(s->Audio()->playOnAwake);
    }
    button->Press();
    toggle->Press();
    slider->SetValue(0.7f);
    dropdown->SetValue(1);
    // Checked with no frame in between, so the sound has to start within the widget's own change
    // call.
    for (ButtonClickSound* s : sounds) {
        EXPECT_TRUE(s->Audio()->IsPlaying()) << s->Owner().Name();
    }
}

TEST_F(ButtonClickSoundTest, AnObjectWithoutWidgetsStillGetsItsPlayer) {
    ButtonClickSound* sound = On<ButtonClickSound>(Make("Plain"));
    Frames(1);
    ASSERT_NE(sound->Audio(), nullptr);
    sound->ProduceSound(3);
    EXPECT_TRUE(sound->Audio()->IsPlaying());
    EXPECT_TRUE(sound->CallMethod("ProduceSound"));
}

}  // namespace
}  // namespace game
