/*
 * Puts one button on a canvas, moves a pointer over it and checks the state it reports, how it
 * shows that state and when it counts a click. Pointer input goes through the UI event system and
 * takes effect as frames run, while Press triggers the button straight from code. The fixture
 * counts clicks with its own listener, so a test can add further listeners or calls and still see
 * whether a click got through.
 */
#include "engine/ui/Button.h"

#include "UITestKit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDrawList.h"
#include "support/HookRecorder.h"

namespace buttontest {

// Stands in for an animator: records the triggers it is told to set.
class TriggerLog : public engine::Component {
    CROPLINE_COMPONENT(TriggerLog, engine::Component)
public:
    std::vector<std::string> set;
    void SetTrigger(std::string name) { set.push_back(std::move(name)); }
    // Bound so that a reset message finds a receiver, but not recorded, which keeps the last entry
    // of the list the latest trigger set.
    void ResetTrigger(std::string) {}
    static void Bind(engine::TypeBuilder<TriggerLog>& t) {
        t.Method("SetTrigger", &TriggerLog::SetTrigger)
            .Method("ResetTrigger", &TriggerLog::ResetTrigger);
    }
};
CROPLINE_REGISTER_COMPONENT(TriggerLog)

}  // namespace buttontest

namespace {

using engine::Button;
using engine::Color;
using engine::Image;
using engine::SelectionState;
using engine::Vector2;

void ExpectColor(Color c, Color expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(c.r, expected.r, tolerance);
    EXPECT_NEAR(c.g, expected.g, tolerance);
    EXPECT_NEAR(c.b, expected.b, tolerance);
    EXPECT_NEAR(c.a, expected.a, tolerance);
}

class ButtonTest : public uitest::UITest {
protected:
    void SetUp() override {
        // The base fixture has to be set up first, since the canvas is made from it.
        UITest::SetUp();
        canvasObj = MakeCanvas();
        image = MakeWidget<Image>("Button", canvasObj, {200, 80});
        // The button sits on the same object as its image, which is the image it tints.
        button = image->Owner().AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        button->colors.normalColor = {1, 1, 1, 1};
        button->colors.highlightedColor = {1, 1, 0, 1};
        button->colors.pressedColor = {0, 0, 1, 1};
        button->colors.disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
        button->colors.fadeDuration = 0.2f;
        Frame();
    }
    engine::SceneObject* canvasObj = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    const Vector2 centre{640, 360};
};

TEST_F(ButtonTest, StateColoursFadeOverTheFadeDurationInRealTime) {
    engine::Time::SetTimeScale(1e-6f);  // a paused menu: the tint still fades
    Move(centre);
    EXPECT_EQ(button->CurrentState(), SelectionState::Highlighted);
    // 20 × 0.02 = 0.4 s, twice the fade time, so the highlight colour is fully reached before the
    // press.
    Frames(20, 0.02f);
    ExpectColor(image->Tint(), {1, 1, 0, 1});
    // Sets the pointer directly so that the press arrives in the next frame, whose length is
    // chosen here.
    engine::UIEventSystem::SetPointer(0, centre, true);
    Frame(0.1f);  // the press lands and this frame's 0.1 s is half the fade
    EXPECT_EQ(button->CurrentState(), SelectionState::Pressed);
    // Half way from yellow (1, 1, 0) to blue (0, 0, 1) each colour channel is 0.5.
    ExpectColor(image->Tint(), {0.5f, 0.5f, 0.5f, 1});
    // The draw list carries colour × tint.
    const auto& list = engine::CurrentUIDrawList();
    // Four vertices are one quad, so the button's image is all that is drawn.
    ASSERT_EQ(list.vertices.size(), 4u);
    ExpectColor(list.vertices[0].color, {0.5f, 0.5f, 0.5f, 1});
    Frame(0.1f);
    ExpectColor(image->Tint(), {0, 0, 1, 1});
    Up(centre);
    EXPECT_EQ(clicks, 1);
    // The button stays selected after the click, although the pointer is still over it.
    EXPECT_EQ(button->CurrentState(), SelectionState::Selected);
}

TEST_F(ButtonTest, AClickNeedsTheReleaseOverTheButtonThatTookThePress) {
    Click(centre);
    EXPECT_EQ(clicks, 1);
    Down(centre);
    Move({10, 10});
    Up({10, 10});
    // Still the 1 from the full click above; the press that was released at (10, 10), off the
    // button, added nothing.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->CurrentState(), SelectionState::Selected);
    EXPECT_FALSE(button->IsPointerDown());
}

TEST_F(ButtonTest, ADisabledButtonIgnoresClicksAndPressAndShowsDisabled) {
    button->SetInteractable(false);
    Frames(20, 0.02f);
    ExpectColor(image->Tint(), {0.5f, 0.5f, 0.5f, 0.5f});
    // Tries both ways in, by pointer and from code; neither may reach the listener.
    Click(centre);
    button->Press();
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    // An alpha group that refuses interaction disables everything under it.
    auto* group = canvasObj->AddComponent<engine::CanvasGroup>();
    // The group sits on the canvas, so it acts on the button from above while the button's own
    // flag is on again.
    group->interactable = false;
    Frame();
    EXPECT_EQ(button->CurrentState(), SelectionState::Disabled);
    Click(centre);
    EXPECT_EQ(clicks, 0);
    group->interactable = true;
    Click(centre);
    button->Press();
    // One from the pointer and one from Press, with none left over from the refused attempts.
    EXPECT_EQ(clicks, 2);
    // Hidden buttons cannot be pressed by scripts either.
    button->Owner().SetActive(false);
    button->Press();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, ClicksRunPersistentCallsFromContentThenCodeListeners) {
    auto* target = world.ActiveScene().CreateObject("Target");
    auto* recorder = target->AddComponent<testsupport::Recorder>();
    engine::PersistentCall call;
    call.target = target->Handle();
    call.method = "Count";
    button->onClick.AddPersistentCall(call);
    // Runs during the click and finds the counter already at 1, which proves that the persistent
    // call came first.
    button->onClick.AddListener([&] { EXPECT_EQ(recorder->counter, 1); });
    Click(centre);
    // Checked again outside the listener, because a check inside one that never ran would fail
    // silently.
    EXPECT_EQ(recorder->counter, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, SpriteSwapAndAnimationTransitionsShowTheState) {
    button->transition = engine::SelectableTransition::SpriteSwap;
    image->sprite = "ButtonNormal";
    button->spriteState.pressedSprite = "ButtonDown";
    Down(centre);
    EXPECT_EQ(image->ActiveSprite(), "ButtonDown");
    Up(centre);
    // The button is selected now, but no sprite is set for that state, so the image shows its own.
    EXPECT_EQ(image->ActiveSprite(), "ButtonNormal");

    // An animator hears the state's trigger as a message.
    auto* animator = button->Owner().AddComponent<buttontest::TriggerLog>();
    button->transition = engine::SelectableTransition::Animation;
    Down(centre);
    EXPECT_EQ(animator->set.back(), "Pressed");
    Up(centre);
    EXPECT_EQ(animator->set.back(), "Selected");
    // Two full clicks in all: the way a state is shown has no effect on whether a click counts.
    EXPECT_EQ(clicks, 2);
}

}  // namespace
