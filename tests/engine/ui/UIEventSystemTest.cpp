/*
 * Checks how pointers, keys and gamepad buttons are turned into events on widgets. EventLog
 * components write what they receive into one shared list, so a test can compare the order of
 * events across objects, not just their number. The fixture nests a small logging image in a
 * larger one; tests on buttons and triggers count through listeners instead. Input comes either
 * straight through UIEventSystem or through the input layer, where it must be queued before
 * BeginFrame and is read by Frame.
 */
#include "engine/ui/UIEventSystem.h"

#include "UITestKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"

namespace eventtest {

// One list for the whole program, created on first use. It outlives a test, so SetUp clears it.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Records every pointer event it receives as "object:Event".
class EventLog : public engine::Component,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::IScrollHandler {
    CROPLINE_COMPONENT(EventLog, engine::Component)
public:
    void OnPointerEnter(engine::PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("Click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Note("BeginDrag"); }
    // Keeps the latest step, not the sum; OnScroll writes to the same field, so it holds whichever
    // came last.
    void OnDrag(engine::PointerEventData& e) override {
        Note("Drag");
        lastDelta = e.delta;
    }
    void OnEndDrag(engine::PointerEventData&) override { Note("EndDrag"); }
    void OnScroll(engine::PointerEventData& e) override {
        Note("Scroll");
        lastDelta = e.scrollDelta;
    }
    engine::Vector2 lastDelta;
    static void Bind(engine::TypeBuilder<EventLog>&) {}

private:
    // The object's name goes in front, so a click on the inner image reads "Inner:Click".
    void Note(const char* what) { Log().push_back(Name() + ":" + what); }
};
CROPLINE_REGISTER_COMPONENT(EventLog)

}  // namespace eventtest

namespace {

using engine::Image;
using engine::UIEventSystem;
using engine::UIKey;
using engine::Vector2;
using eventtest::EventLog;
using eventtest::Log;
using Lines = std::vector<std::string>;

// Both images are centred at (640, 360). The panel reaches 200 units up, so (640, 200) is on it,
// while Inner reaches only 50 and is missed there. The point (5, 5) is outside both.
class UIEventSystemTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Log().clear();
        canvasObj = MakeCanvas();
        panel = MakeWidget<Image>("Panel", canvasObj, {600, 400});
        panel->Owner().AddComponent<EventLog>();
        inner = MakeWidget<Image>("Inner", &panel->Owner(), {200, 100});
        inner->Owner().AddComponent<EventLog>();
        Frame();
    }
    engine::SceneObject* canvasObj = nullptr;
    Image* panel = nullptr;
    Image* inner = nullptr;
    const Vector2 centre{640, 360};
    const Vector2 onPanel{640, 200};
};

// Moving onto the child does not exit the panel, and moving back does not enter it again: an
// object counts as entered while the pointer is on it or on something below it.
TEST_F(UIEventSystemTest, EnterAndExitFollowThePointerThroughTheHierarchy) {
    Move(onPanel);
    Move(centre);
    Move(onPanel);
    Move({5, 5});
    EXPECT_EQ(Log(), (Lines{"Panel:Enter", "Inner:Enter", "Inner:Exit", "Panel:Exit"}));
}

TEST_F(UIEventSystemTest, DownUpAndClickGoToTheHitObjectOrItsNearestHandler) {
    Click(centre);
    // Enter goes to the hit object and its parent, but Down, Up and Click stop at the nearest
    // handler, so the panel gets none of them.
    EXPECT_EQ(Log(),
              (Lines{"Inner:Enter", "Panel:Enter", "Inner:Down", "Inner:Up", "Inner:Click"}));
    // A child without handlers passes its events up.
    MakeWidget<Image>("Plain", &inner->Owner(), {50, 50});
    Log().clear();
    Click(centre);
    // No Enter lines this time, because the pointer never left Inner between the clicks.
    EXPECT_EQ(Log(), (Lines{"Inner:Down", "Inner:Up", "Inner:Click"}));
}

TEST_F(UIEventSystemTest, DragsStartBeyondTheThresholdAndGoToTheNearestDragHandler) {
    Down(centre);
    Move(centre + Vector2{5, 0});  // under the threshold
    // Crossing the threshold gives BeginDrag and the first Drag in the same move.
    Move(centre + Vector2{30, 0});
    Move(centre + Vector2{40, 0});
    Up(centre + Vector2{40, 0});
    // Inner is still under the pointer at the release, 40 units from its centre where it reaches
    // 100, so it also gets a Click, and that comes before EndDrag.
    Lines expected{"Inner:Enter", "Panel:Enter", "Inner:Down",  "Inner:BeginDrag", "Inner:Drag",
                   "Inner:Drag",  "Inner:Up",    "Inner:Click", "Inner:EndDrag"};
    EXPECT_EQ(Log(), expected);
    // The delta is the last step, 40 - 30, not the distance from the press.
    EXPECT_EQ(inner->Owner().GetComponent<EventLog>()->lastDelta, (Vector2{10, 0}));

    // A button on a draggable panel (a list in a scroll view): dragging from the button
    // drags the panel and the button does not click.
    auto* button = MakeWidget<Image>("Knob", &inner->Owner(), {40, 40})
                       ->Owner()
                       .AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Log().clear();
    // The knob reaches 20 units from its centre and Inner 50, so 30 down is off the button but
    // still on Inner.
    Down(centre);
    Move(centre + Vector2{0, 30});
    Up(centre + Vector2{0, 30});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsPointerDown());
    // The button takes the press, so Inner logs no Down, yet the drag goes to Inner as the nearest
    // drag handler.
    EXPECT_EQ(Log(), (Lines{"Inner:BeginDrag", "Inner:Drag", "Inner:EndDrag"}));
}

TEST_F(UIEventSystemTest, TheWheelScrollsWhatTheMouseIsOver) {
    Move(centre);
    // Drops the Enter lines so that only the scroll is compared.
    Log().clear();
    // The wheel carries no position; the earlier Move decides what it scrolls.
    UIEventSystem::InjectScroll({0, 2});
    Frame();
    EXPECT_EQ(Log(), Lines{"Inner:Scroll"});
    EXPECT_EQ(inner->Owner().GetComponent<EventLog>()->lastDelta, (Vector2{0, 2}));
}

TEST_F(UIEventSystemTest, PointerOverUIIsPublishedForTheWorldControls) {
    Move(centre);
    EXPECT_TRUE(UIEventSystem::IsPointerOverUI());
    // The same answer must be found in the input layer, where code that does not use the UI system
    // can read it.
    EXPECT_TRUE(engine::Input::IsPointerOverUI());
    Move({5, 5});
    EXPECT_FALSE(UIEventSystem::IsPointerOverUI());
    EXPECT_FALSE(engine::Input::IsPointerOverUI());
    // A drag that began on a widget keeps the pointer "over UI" while held.
    Down(centre);
    Move({5, 5});
    // The pointer is over nothing here; the press that began on Inner still holds the flag until
    // the release.
    EXPECT_TRUE(engine::Input::IsPointerOverUI());
    Up({5, 5});
    EXPECT_FALSE(engine::Input::IsPointerOverUI());
}

TEST_F(UIEventSystemTest, ALiftedTouchLeavesAndTheInputLayersPointersAreRead) {
    Down(centre, 1);
    Up(centre, 1);
    // A finger that lifts is gone, so Exit follows the click at once; the mouse click tested above
    // logs no Exit.
    EXPECT_EQ(Log(), (Lines{"Inner:Enter", "Panel:Enter", "Inner:Down", "Inner:Up", "Inner:Click",
                            "Inner:Exit", "Panel:Exit"}));
    Log().clear();
    // Pointer 1 is dropped so that the second half runs with pointer 2 alone.
    UIEventSystem::RemovePointer(1);
    // The same through the input layer's own queue.
    engine::Input::InjectPointerDown(2, 640, 360);
    // Press and release each get an input frame of their own, and together must give the same list
    // as the injected touch.
    engine::Input::BeginFrame();
    Frame();
    engine::Input::EndFrame();
    engine::Input::InjectPointerUp(2, 640, 360);
    engine::Input::BeginFrame();
    Frame();
    engine::Input::EndFrame();
    EXPECT_EQ(Log(), (Lines{"Inner:Enter", "Panel:Enter", "Inner:Down", "Inner:Up", "Inner:Click",
                            "Inner:Exit", "Panel:Exit"}));
}

// Steering and a pedal held together: each finger presses, holds and lets go of its own
// control, whatever the other does.
TEST_F(UIEventSystemTest, TwoFingersHoldTwoControlsAtOnce) {
    // Hides the fixture's images so that they cannot take presses or selection from the widgets
    // made here.
    canvasObj->SetActive(false);
    auto* hud = MakeCanvas("Hud");
    std::vector<std::string> presses;
    // Canvas positions count from the centre with y up, screen points from the top left with y
    // down: (-500, -250) becomes 640 - 500 = 140 and 360 + 250 = 610.
    auto control = [&](const char* name, Vector2 at) {
        auto* t = MakeWidget<Image>(name, hud, {120, 150}, at)
                      ->Owner()
                      .AddComponent<engine::EventTrigger>();
        t->pointerDown.AddListener(
            [&presses, name] { presses.push_back(std::string(name) + " down"); });
        t->pointerUp.AddListener(
            [&presses, name] { presses.push_back(std::string(name) + " up"); });
    };
    control("SteerLeft", {-500, -250});
    control("Accelerate", {500, -250});
    Frame();
    const Vector2 steer{140, 610}, pedal{1140, 610};
    Down(steer, 1);
    Down(pedal, 2);
    // The control reaches 60 by 75 units from its centre, so sliding by 10 stays on it and must
    // add no second press.
    Move({150, 600}, 1);  // the steering finger slides a little
    Frame();
    EXPECT_EQ(presses, (Lines{"SteerLeft down", "Accelerate down"}));
    EXPECT_TRUE(UIEventSystem::IsPointerDown(1));
    EXPECT_TRUE(UIEventSystem::IsPointerDown(2));
    Up(pedal, 2);
    EXPECT_EQ(presses.back(), "Accelerate up");
    EXPECT_TRUE(UIEventSystem::IsPointerDown(1)) << "the other finger still steers";
    Up({150, 600}, 1);
    EXPECT_EQ(presses.back(), "SteerLeft up");
    // One press and one release for each control, with no repeats.
    EXPECT_EQ(presses.size(), 4u);
}

TEST_F(UIEventSystemTest, KeyboardNavigationMovesBetweenSelectablesAndEnterSubmits) {
    canvasObj->SetActive(false);
    auto* menu = MakeCanvas("Menu");
    std::vector<std::string> pressed;
    auto make = [&](const char* name, Vector2 at) {
        auto* b =
            MakeWidget<Image>(name, menu, {100, 40}, at)->Owner().AddComponent<engine::Button>();
        b->onClick.AddListener([&pressed, name] { pressed.push_back(name); });
        return b;
    };
    auto* topLeft = make("TopLeft", {-100, 100});
    auto* topRight = make("TopRight", {100, 100});
    auto* bottom = make("Bottom", {-100, -100});
    Frame();
    UIEventSystem::InjectKey(UIKey::Down);  // nothing selected: the first in reading order
    Frame();
    EXPECT_EQ(UIEventSystem::Selected(), &topLeft->Owner());
    EXPECT_EQ(topLeft->CurrentState(), engine::SelectionState::Selected);
    // The button at the same height to the right is chosen, not the one below.
    UIEventSystem::InjectKey(UIKey::Right);
    Frame();
    EXPECT_EQ(UIEventSystem::Selected(), &topRight->Owner());
    // Tab follows reading order, so after the end of the top row it goes on to the row below.
    UIEventSystem::InjectKey(UIKey::Tab);
    Frame();
    EXPECT_EQ(UIEventSystem::Selected(), &bottom->Owner());
    // Both keys are handled in one frame and in order: the selection goes back to TopRight first,
    // and Enter then presses that one.
    UIEventSystem::InjectKey(UIKey::Tab, true);
    UIEventSystem::InjectKey(UIKey::Enter);
    Frame();
    EXPECT_EQ(pressed, std::vector<std::string>{"TopRight"});
    // The input layer's keys drive the same.
    engine::Input::InjectKey(engine::KeyCode::DownArrow, true);
    engine::Input::BeginFrame();
    Frame();
    engine::Input::EndFrame();
    EXPECT_EQ(UIEventSystem::Selected(), &bottom->Owner()) << "the nearest one below";
    // And a gamepad's d-pad and south button.
    engine::Input::InjectGamepadButton(engine::GamepadButton::DpadUp, true);
    // Moving comes before pressing within the frame too, so the button that gets pressed is
    // TopLeft, straight above Bottom, and not Bottom itself.
    engine::Input::InjectGamepadButton(engine::GamepadButton::South, true);
    engine::Input::BeginFrame();
    Frame();
    engine::Input::EndFrame();
    EXPECT_EQ(UIEventSystem::Selected(), &topLeft->Owner());
    EXPECT_EQ(pressed, (std::vector<std::string>{"TopRight", "TopLeft"}));
    // Pressing on nothing clears the selection.
    Click({5, 5});
    EXPECT_EQ(UIEventSystem::Selected(), nullptr);
}

TEST_F(UIEventSystemTest, EventTriggersRunTheirDesignerWiredLists) {
    auto* trigger = inner->Owner().AddComponent<engine::EventTrigger>();
    // Switches off the other pointer handler on this object, leaving the trigger to take the
    // press.
    inner->Owner().GetComponent<EventLog>()->SetEnabled(false);
    int downs = 0, ups = 0;
    trigger->pointerDown.AddListener([&] { ++downs; });
    trigger->pointerUp.AddListener([&] { ++ups; });
    Down(centre);
    // Holding for ten frames must not repeat pointerDown, and pointerUp has to wait for the
    // release.
    Frames(10);  // held, as a steering button is
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 0);
    Up(centre);
    EXPECT_EQ(ups, 1);
}

}  // namespace
