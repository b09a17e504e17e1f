/*
 * Builds the on-screen layer of the farming game as a tree of JSON nodes, with a Canvas at the
 * root and the HUD, help, tutorial, manual and end panels beneath it. Small builders make
 * rectangles, pictures, labels and buttons; larger ones join these into sections, which Hud()
 * hangs on the canvas in drawing order, later ones on top. Behaviour is only described: component
 * names, field values and Call entries that give an object path, a component and a method as
 * strings. Renaming an object therefore means changing the paths that run through it. Many widgets
 * start inactive, and some share one place on the screen, so they must not be shown together.
 */
#include <string>
#include <vector>

#include "Farm.h"

namespace farmgen {
namespace {

// Green is for buttons that go on or act, red for those that leave, refuse or close: Get out,
// Close, No, Skip and Home.
const char* kGreen = "#2F6B3A";
const char* kRed = "#8A3B1E";
// Path of the object whose GamePlayController receives the pause, resume, restart, next, home and
// start-of-level clicks.
const char* kGc = "/GameController";

J Rect(J fields) {
    J c;
    c["type"] = "RectTransform";
    c["fields"] = std::move(fields);
    return c;
}

// Puts both anchors on one point of the parent, so sizeDelta is the plain width and height, and
// pos is the distance from that point to the pivot. With anchor and pivot (1, 1) and pos (-20,
// -14), the top right corner lies 20 left of and 14 below the parent's.
J Anchored(J anchor, J pivot, J pos, J size) {
    return {{"anchorMin", anchor},
            {"anchorMax", anchor},
            {"pivot", std::move(pivot)},
            {"anchoredPosition", std::move(pos)},
            {"sizeDelta", std::move(size)}};
}
// Writes no anchors or pivot. A plain widget then keeps the RectTransform defaults, the middle of
// the parent, while a node made from a template keeps whatever the template has.
J Centred(float x, float y, float w, float h) {
    return {{"anchoredPosition", Vec2(x, y)}, {"sizeDelta", Vec2(w, h)}};
}
// With the anchors in opposite corners, sizeDelta is added to the parent's size, so zero means
// exactly as large as the parent.
J Stretch() {
    return {{"anchorMin", Vec2(0, 0)}, {"anchorMax", Vec2(1, 1)}, {"sizeDelta", Vec2(0, 0)}};
}

// The rectangle is the first component added here, and callers append pictures and scripts after
// it.
J Widget(const std::string& name, J rect) {
    J o = Obj(name);
    o["components"].push_back(Rect(std::move(rect)));
    return o;
}

// Raycast is off unless asked for, so that a decorative picture does not catch the touch meant for
// a control under it. Pass true for whatever must receive pointer events or block what lies
// behind. The sprite field is left out when no name is given, instead of being written as an empty
// string.
J& Image(J& o, J colour, bool raycast = false, const std::string& sprite = "") {
    J f = {{"color", std::move(colour)}, {"raycastTarget", raycast}};
    if (!sprite.empty()) {
        f["sprite"] = sprite;
    }
    return Comp(o, "Image", f);
}

// Text does not take raycasts, so a touch on the caption of a pedal or a hint card reaches the
// picture behind it.
J Label(const std::string& name, const std::string& text, J rect, int size,
        const std::string& colour = "#FFFFFF", const std::string& style = "") {
    J o = Widget(name, std::move(rect));
    J f = {{"text", text},
           {"fontSize", size},
           {"alignment", "MiddleCenter"},
           {"color", colour},
           {"raycastTarget", false}};
    if (!style.empty()) {
        f["fontStyle"] = style;
    }
    Comp(o, "Text", f);
    return o;
}

// The key that does what the control beside it does; shown only to keyboard players (the
// gameplay hub's DesktopControls shows them after a key press and hides them at a touch).
J KeyHint(const std::string& name, const std::string& key, J rect) {
    J o = Label(name, key, std::move(rect), 18, "#FFE680", "Bold");
    Inactive(o);
    Comp(o, "Shadow", {{"effectColor", Rgba(0, 0, 0, 0.8f)}, {"effectDistance", Vec2(1, -1)}});
    return o;
}

// The hint becomes a child of the control, so it moves and hides with it; y is measured from the
// control's centre. Get in is 64 high and ends at -32; a hint 26 high at -46 covers -33 to -59,
// just below it. Get out is 60 high and uses +44, which covers 31 to 57, just above it.
J WithKeyHint(J button, const std::string& key, float y) {
    // A node may arrive without a child list, as Button writes none, so one is made first.
    // Children already present are kept.
    if (!button.contains("children")) {
        button["children"] = J::array();
    }
    button["children"].push_back(KeyHint("KeyHint", key, Centred(0, y, 110, 26)));
    return button;
}

// The look comes from a template, and only what differs is written as overrides. The empty path
// means the template's root, and "Label" its child of that name, so the template must keep a child
// called Label with a Text. The rect may be partial: fields not named in it are not overridden.
J Button(const std::string& name, J rect, const char* colour, const std::string& label, J onClick,
         bool active = true) {
    J o = Obj(name);
    o["template"] = "GameplayHudButton";
    if (!active) {
        Inactive(o);
    }
    o["overrides"] =
        J::array({{{"path", ""}, {"type", "RectTransform"}, {"fields", std::move(rect)}},
                  {{"path", ""}, {"type", "Image"}, {"fields", {{"color", colour}}}},
                  {{"path", ""}, {"type", "Button"}, {"fields", {{"onClick", std::move(onClick)}}}},
                  {{"path", "Label"}, {"type", "Text"}, {"fields", {{"text", label}}}}});
    return o;
}

// Starts hidden and covers the whole parent. Its picture takes raycasts, so while the panel is
// shown, touches do not reach the HUD drawn beneath it.
J Panel(const std::string& name, const std::string& title) {
    J o = Widget(name, Stretch());
    Inactive(o);
    Image(o, Rgba(0.08f, 0.12f, 0.06f, 0.86f), true);
    Child(o, Label("Title", title, Centred(0, 150, 900, 60), 40, "#FFFFFF", "Bold"));
    return o;
}

// A status bar: a dark panel with a bar that grows from its left edge.
J StatusBar(const std::string& name, const std::string& caption, J colour, float y) {
    J o = Widget(name, Anchored(Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(0, y), Vec2(360, 40)));
    Inactive(o);
    Image(o, Rgba(0, 0, 0, 0.5f));
    // The pivot is on the left edge, so a change of the x scale moves only the right end. The bar
    // is 348 wide in a panel of 360, with 6 free on each side: at scale 0.5 it is 174 wide and
    // runs from 6 to 180.
    J bar = Widget("Bar", {{"anchorMin", Vec2(0, 0.5f)},
                           {"anchorMax", Vec2(0, 0.5f)},
                           {"pivot", Vec2(0, 0.5f)},
                           {"anchoredPosition", Vec2(6, 0)},
                           {"sizeDelta", Vec2(348, 28)}});
    Image(bar, std::move(colour));
    // An x scale of 0 makes the bar empty at the start; y and z stay at 1 so that only the length
    // has to change.
    bar["scale"] = Vec({0, 1, 1});
    Child(o, bar);
    // Added after the bar so that the words are drawn over it and stay readable as it fills.
    Child(o, Label("Caption", caption, Centred(0, 0, 340, 36), 20));
    return o;
}

// The attach button of a machine with its two state pictures.
J AttachButton(const std::string& name, const std::string& label, float x, float y, J onClick) {
    J b = Button(name, Anchored(Vec2(1, 0), Vec2(0.5f, 0.5f), Vec2(x, y), Vec2(170, 60)), kGreen,
                 label, std::move(onClick), false);
    // Both pictures sit at the same spot, centred 18 left of the button's edge, and both start
    // hidden. Game code picks the one to show, so showing both would stack them.
    J close =
        Widget("Close", Anchored(Vec2(0, 0.5f), Vec2(0.5f, 0.5f), Vec2(-18, 0), Vec2(28, 28)));
    Inactive(close);
    Image(close, Rgb(0.85f, 0.3f, 0.2f), false, "Marker");
    J open = Widget("Open", Anchored(Vec2(0, 0.5f), Vec2(0.5f, 0.5f), Vec2(-18, 0), Vec2(28, 28)));
    Inactive(open);
    Image(open, Rgb(0.3f, 0.85f, 0.3f), false, "Marker");
    // This assignment replaces the child list, so anything else for the button, such as a key
    // hint, has to be added after this point.
    b["children"] = J::array({close, open});
    return b;
}

// Has the same size, anchor and hidden start as AttachButton, so buttons with the same x line up
// in one column.
J MachineButton(const std::string& name, const std::string& label, float x, float y, J onClick) {
    return Button(name, Anchored(Vec2(1, 0), Vec2(0.5f, 0.5f), Vec2(x, y), Vec2(170, 60)), kGreen,
                  label, std::move(onClick), false);
}

// What a machine's work button reads its state from, and the words for it.
struct WorkState {
    // These are filled by position from a braced list, and all five are plain strings: the
    // compiler will not notice two swapped values.
    const char* source;     // the object with the machine's controller
    const char* component;  // the controller's type
    const char* field;      // its flag: lowered, shower on, pipe out
    // The word for the flag being set; offText is also the word the button starts with, before any
    // state has been read.
    const char* onText;
    const char* offText;
};

// A work button that shows the machine's state: a lamp on its left (green: working,
// grey: not) and a word on a tab beside the lamp.
J WorkButton(const std::string& name, const std::string& label, float x, float y, J onClick,
             const WorkState& st) {
    // The lamp and tab start in the "not working" state: On is hidden, Off is visible and the tab
    // carries offText. This suits a machine whose flag is false at the start.
    J b = MachineButton(name, label, x, y, std::move(onClick));
    J on = Widget("On", Anchored(Vec2(0, 0.5f), Vec2(0.5f, 0.5f), Vec2(-18, 0), Vec2(28, 28)));
    Inactive(on);
    Image(on, Rgb(0.3f, 0.9f, 0.3f), false, "Marker");
    J off = Widget("Off", Anchored(Vec2(0, 0.5f), Vec2(0.5f, 0.5f), Vec2(-18, 0), Vec2(28, 28)));
    Image(off, Rgb(0.55f, 0.55f, 0.55f), false, "Marker");
    // The pivot is on the tab's right edge, so it grows to the left, away from the button. It
    // covers -134 to -38 from the button's left edge; the lamp covers -32 to -4, which leaves a
    // gap of 6.
    J tab = Widget("StateTab", Anchored(Vec2(0, 0.5f), Vec2(1, 0.5f), Vec2(-38, 0), Vec2(96, 30)));
    Image(tab, Rgba(0, 0, 0, 0.6f));
    Child(tab, Label("State", st.offText, Centred(0, 0, 92, 28), 17, "#FFFFFF", "Bold"));
    b["children"] = J::array({on, off, tab});
    // The lamp script finds its parts by the names given just above: On, Off and StateTab/State.
    // Rename a child and its path here has to change as well.
    b["components"].push_back({{"type", "MachineStateLamp"},
                               {"fields",
                                {{"source", st.source},
                                 {"component", st.component},
                                 {"field", st.field},
                                 {"on", "On"},
                                 {"off", "Off"},
                                 {"state", "StateTab/State"},
                                 {"onText", st.onText},
                                 {"offText", st.offText}}}});
    return b;
}

// The unload button at the storage house.
J UnloadCalls() {
    return J::array({Call("/Places/WheatStorePlace", "StoringWheat", "UnloadWheat")});
}

// Sits right under the coin box, which begins at -14 and is 44 high: it ends at -58, and this
// starts at -66. Each fuel display made here takes the same place, so only one can be shown at a
// time. Value is blank until the game writes a number into it.
J FuelDisplay(const std::string& name) {
    J o = Widget(name, Anchored(Vec2(1, 1), Vec2(1, 1), Vec2(-20, -66), Vec2(200, 44)));
    Inactive(o);
    Image(o, Rgba(0, 0, 0, 0.45f));
    Child(o, Label("Caption", "Fuel", Centred(-50, 0, 90, 40), 22));
    Child(o, Label("Value", "", Centred(50, 0, 90, 40), 26));
    return o;
}

// Fills its parent, so icons under one holder lie on top of each other and are meant to be shown
// one at a time. The label is placed at the lower edge, from 46 to 70 below the centre of a holder
// 96 high.
J Icon(const std::string& name, const std::string& label, J colour) {
    J o = Widget(name, Stretch());
    Inactive(o);
    Image(o, std::move(colour), false, "Marker");
    Child(o, Label("Label", label, Centred(0, -58, 120, 24), 16));
    return o;
}

// Reports press and release separately, because a pedal acts for as long as it is held. The
// picture must take raycasts, or the EventTrigger would get neither event.
J Pedal(const std::string& name, const std::string& label, float x, J colour, J down, J up) {
    J o = Widget(name, Anchored(Vec2(1, 0), Vec2(0.5f, 0.5f), Vec2(x, 110), Vec2(120, 150)));
    Image(o, std::move(colour), true);
    Comp(o, "EventTrigger", {{"pointerDown", std::move(down)}, {"pointerUp", std::move(up)}});
    Child(o, Label("Label", label, Centred(0, 0, 120, 40), 20));
    return o;
}

// A pedal is 150 high and centred 110 above the screen's bottom. At -92 the hint lies from 5 to 31
// above that bottom, clear of the pedal, which ends at 35.
J PedalWithKey(const std::string& key, J pedal) {
    return WithKeyHint(std::move(pedal), key, -92);
}

// The end and pause panels pop in on real time: they show while the game clock stands
// almost still.
void PopIn(J& panel) {
    Comp(panel, "CanvasGroup");
    Comp(panel, "UIViewAnimationEvents",
         {{"StartBehavior", "ShowOnActivate"},
          {"OnShow",
           {{"Time", 0.25},
            {"IgnoreTimeScale", true},
            {"easeType", "easeOutQuad"},
            {"Fade", {{"enabled", true}, {"Method", "From"}, {"Alpha", 0}}},
            {"Scale", {{"enabled", true}, {"Method", "From"}, {"Scale", Vec({0.85f, 0.85f, 1})}}}}},
          {"Loop", {{"enabled", false}}},
          {"OnHide", {{"enabled", false}}}});
}

J HudLayer() {
    // The widgets below are anchored to this rectangle and not to the canvas, so when it is made
    // smaller they move in with its edges.
    J hud = Widget("Hud", Stretch());
    Comp(hud, "SafeArea");  // clear of the banner strip while it shows
    {
        J o = Widget("Objective",
                     Anchored(Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(0, -14), Vec2(820, 56)));
        Image(o, Rgba(0, 0, 0, 0.5f));
        Child(o, Label("Text", "", Centred(0, 0, 800, 52), 26));
        Child(hud, o);
    }
    {
        J o = Widget("Timer", Anchored(Vec2(0, 1), Vec2(0, 1), Vec2(20, -14), Vec2(180, 80)));
        Image(o, Rgba(0, 0, 0, 0.45f));
        // The two text fields name the children added below, so Countdown and Clock must keep
        // these names.
        Comp(o, "Timer",
             {{"SetTime", 300}, {"GameTimeText", "Countdown"}, {"RealTimeText", "Clock"}});
        Child(o, Label("Countdown", "", Centred(0, 14, 170, 40), 30));
        Child(o, Label("Clock", "", Centred(0, -22, 170, 30), 18));
        Child(hud, o);
    }
    {
        J o = Widget("Coins", Anchored(Vec2(1, 1), Vec2(1, 1), Vec2(-20, -14), Vec2(200, 44)));
        Image(o, Rgba(0, 0, 0, 0.45f));
        J coin =
            Widget("Coin", Anchored(Vec2(0, 0.5f), Vec2(0.5f, 0.5f), Vec2(24, 0), Vec2(30, 30)));
        Image(coin, Rgb(1, 0.8f, 0.15f), false, "Marker");
        Child(o, coin);
        J v = Label("Value", "0", Centred(10, 0, 150, 40), 26);
        // The dot means the object that carries the script, so the amount is written into this
        // same label.
        Comp(v, "coinsScript", {{"coins", "."}});
        Child(o, v);
        Child(hud, o);
    }
    Child(hud, FuelDisplay("TractorTralliFuel"));
    Child(hud, FuelDisplay("ThresherFuel"));
    Child(hud, FuelDisplay("TractorFuel"));
    {
        // This one square holds the three vehicle icons. Its right edge is at -230 and the coin
        // box starts at -220, which leaves 10 between them.
        J icons = Widget("Icons", Anchored(Vec2(1, 1), Vec2(1, 1), Vec2(-230, -14), Vec2(96, 96)));
        Child(icons, Icon("TractorTralliIcon", "Trolley", Rgb(0.85f, 0.2f, 0.15f)));
        Child(icons, Icon("HarvestIcon", "Harvester", Rgb(0.2f, 0.7f, 0.3f)));
        Child(icons, Icon("TractorIcon", "Tractor", Rgb(0.2f, 0.4f, 0.85f)));
        Child(hud, icons);
    }
    {
        // Starts at -110, 16 below the timer box, which ends at -94. The picture is a render
        // target and not a stored image, and it lets touches through.
        J o = Widget("Minimap", Anchored(Vec2(0, 1), Vec2(0, 1), Vec2(20, -110), Vec2(220, 220)));
        Comp(o, "RawImage",
             {{"texture", "Minimap"}, {"renderTarget", true}, {"raycastTarget", false}});
        Child(hud, o);
    }
    Child(
        hud,
        WithKeyHint(
            Button("GetIn", Anchored(Vec2(0.5f, 0), Vec2(0.5f, 0.5f), Vec2(0, 120), Vec2(200, 64)),
                   kGreen, "Get in",
                   J::array({Call("/Farmer", "FarmerController", "VehicleSelection")}), false),
            "E", -46));
    // Get in and Get out share the key E, as one is for a farmer on foot and the other for a
    // driver. The second call tells the tutorial that its last step has been done.
    Child(
        hud,
        WithKeyHint(
            Button(
                "GetOut", Anchored(Vec2(1, 0), Vec2(0.5f, 0.5f), Vec2(-410, 60), Vec2(160, 60)),
                kRed, "Get out",
                J::array({Call("/Farmer", "FarmerController", "VehicleDisSelection"),
                          Call("/Canvas/Tutorial", "TutorialCompleteTests", "ControlCarPressed")}),
                false),
            "E", 44));
    // Unlike Get in and Get out, this button is visible from the start.
    Child(hud,
          WithKeyHint(
              Button("Pause", Anchored(Vec2(1, 1), Vec2(0.5f, 0.5f), Vec2(-40, -130), Vec2(64, 64)),
                     kGreen, "II", J::array({Call(kGc, "GamePlayController", "PausedClick")})),
              "P", -46));
    {
        // Steering, pedals and their key hints hang under this one hidden object, so a single
        // switch shows or hides all the driving controls.
        J d = Widget("DriveControls", Stretch());
        Inactive(d);
        // The arrow picture points up: a quarter turn either way makes left and right.
        J left = Obj("SteerLeft", {}, {0, 0, 90});
        left["template"] = "GameplaySteerButton";
        left["overrides"] = J::array({{{"path", ""},
                                       {"type", "RectTransform"},
                                       {"fields",
                                        {{"anchorMin", Vec2(0, 0)},
                                         {"anchorMax", Vec2(0, 0)},
                                         {"anchoredPosition", Vec2(110, 110)}}}},
                                      {{"path", ""},
                                       {"type", "ArrowControl"},
                                       {"fields",
                                        {{"DestinValue", -1},
                                         {"InputController", "/VehiclesController"},
                                         {"TheOtherArrow", "../SteerRight"}}}}});
        Child(d, left);
        // The mirror of the left arrow: turned by -90, with the value +1 where the other has -1.
        // Each arrow names the other by a relative path, so the two must stay siblings and keep
        // their names.
        J right = Obj("SteerRight", {}, {0, 0, -90});
        right["template"] = "GameplaySteerButton";
        right["overrides"] = J::array({{{"path", ""},
                                        {"type", "RectTransform"},
                                        {"fields",
                                         {{"anchorMin", Vec2(0, 0)},
                                          {"anchorMax", Vec2(0, 0)},
                                          {"anchoredPosition", Vec2(260, 110)}}}},
                                       {{"path", ""},
                                        {"type", "ArrowControl"},
                                        {"fields",
                                         {{"DestinValue", 1},
                                          {"InputController", "/VehiclesController"},
                                          {"TheOtherArrow", "../SteerLeft"}}}}});
        Child(d, right);
        // The letters are siblings of the arrows and not children, because a child would be turned
        // by a quarter along with its arrow. Their x values of 110 and 260 repeat those of the
        // arrows and must be changed with them.
        Child(d, KeyHint("SteerLeftKey", "A",
                         Anchored(Vec2(0, 0), Vec2(0.5f, 0.5f), Vec2(110, 30), Vec2(110, 26))));
        Child(d, KeyHint("SteerRightKey", "D",
                         Anchored(Vec2(0, 0), Vec2(0.5f, 0.5f), Vec2(260, 30), Vec2(110, 26))));
        // Press sets the throttle to 1 and release sets it back to 0; without the release call
        // nothing in this pedal would end the acceleration. Both events also go to the tutorial,
        // which has one step for holding the pedal and the next for letting it go.
        Child(d,
              PedalWithKey(
                  "W",
                  Pedal("Accelerate", "Accelerate", -110, Rgba(0.25f, 0.6f, 0.25f, 0.85f),
                        J::array(
                            {Call("/VehiclesController", "StandardInput", "SetThrottleInput", 1.0),
                             Call("/Canvas/Tutorial", "TutorialCompleteTests", "DriveCarPressed")}),
                        J::array(
                            {Call("/VehiclesController", "StandardInput", "SetThrottleInput", 0.0),
                             Call("/Canvas/Tutorial", "TutorialCompleteTests", "RacePressed")}))));
        // Works like the accelerator, but only the press is reported to the tutorial, since its
        // braking step asks for no release.
        Child(
            d,
            PedalWithKey(
                "Space",
                Pedal("Brake", "Brake", -260, Rgba(0.7f, 0.2f, 0.15f, 0.85f),
                      J::array({Call("/VehiclesController", "StandardInput", "SetBrakeInput", 1.0),
                                Call("/Canvas/Tutorial", "TutorialCompleteTests", "BrakePressed")}),
                      J::array(
                          {Call("/VehiclesController", "StandardInput", "SetBrakeInput", 0.0)}))));
        Child(hud, d);
    }
    {
        J j = Widget("JoyStick",
                     Anchored(Vec2(0, 0), Vec2(0.5f, 0.5f), Vec2(150, 150), Vec2(180, 180)));
        Image(j, Rgba(1, 1, 1, 0.25f), false, "Marker");
        // The stick takes a finger where it is drawn (the lower left), with a margin around
        // it; the area is measured from the screen's top left.
        Comp(j, "VirtualJoystick",
             {{"areaMin", Vec2(0, 0.45f)},
              {"areaMax", Vec2(0.4f, 1.0f)},
              {"ignorePointerOverUI", true},
              {"horizontalAxis", ""},
              {"verticalAxis", ""}});
        Child(hud, j);
        J t = Obj("Touchpad");
        // Starts at 0.45 of the width while the stick's area ends at 0.4, so one finger cannot
        // both walk and look around. On a width of 1280 that leaves 64 units between them.
        Comp(t, "TouchPad", {{"areaMin", Vec2(0.45f, 0.2f)}, {"areaMax", Vec2(1, 0.8f)}});
        Child(hud, t);
    }
    {
        J o =
            Widget("HarvestMenu", Anchored(Vec2(1, 0), Vec2(1, 0), Vec2(-20, 300), Vec2(200, 44)));
        Inactive(o);
        Image(o, Rgba(0, 0, 0, 0.45f));
        Child(o, Label("Text", "Cutter and pipe", Centred(0, 0, 190, 40), 20));
        Child(hud, o);
        J s = Widget("HarvestStat",
                     Anchored(Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(0, -120), Vec2(360, 36)));
        Inactive(s);
        Image(s, Rgba(0, 0, 0, 0.45f));
        Child(s, Label("Text", "Fill the trolley with grain", Centred(0, 0, 350, 32), 20));
        Child(hud, s);
    }
    // Machine buttons: only the ones of the machine in reach are shown.
    {
        // The holder itself is active and each child starts hidden, so a button or bar appears as
        // soon as it is switched on by itself.
        J m = Widget("Machine", Stretch());
        // Three slots in one column, 70 apart for buttons 60 high, so 10 is left between them. The
        // machines reuse the slots: the buttons of two machines shown together would cover each
        // other.
        const float x = -110, yAttach = 330, yWork = 260, yPipe = 400;
        Child(m,
              AttachButton(
                  "CutterButton", "Cutter", x, yAttach,
                  J::array({Call("/Harvester/CutterZone", "CropCutter", "CutterAttachBtnClick")})));
        // The click and the lamp use the same object and controller, so the lamp shows the flag
        // that belongs to the machine being switched. The other work buttons below keep to this
        // pairing.
        Child(m, WorkButton(
                     "CutterUpDown", "Cutter up/down", x, yWork,
                     J::array({Call("/Harvester/CutterZone", "CropCutter", "CutterupDownClick")}),
                     {"/Harvester/CutterZone", "CropCutter", "isCutterDown", "Lowered", "Raised"}));
        // The harvester has two things to switch, the cutter and the pipe, so it alone needs the
        // third slot.
        Child(m,
              WorkButton("PipeButton", "Grain pipe", x, yPipe,
                         J::array({Call("/Harvester/CutterZone", "CropCutter", "PipeButtonClick")}),
                         {"/Harvester/CutterZone", "CropCutter", "isPipeOut", "Out", "In"}));
        Child(m, AttachButton("PloughButton", "Plough", x, yAttach,
                              J::array({Call("/Machines/Plough", "HullMachineController",
                                             "HullAttachBtnClick")})));
        Child(
            m,
            WorkButton(
                "PloughUpDown", "Blade up/down", x, yWork,
                J::array({Call("/Machines/Plough", "HullMachineController", "HullUpDownClick")}),
                {"/Machines/Plough", "HullMachineController", "isHullDown", "Lowered", "Raised"}));
        Child(m, AttachButton("DrillButton", "Seed drill", x, yAttach,
                              J::array({Call("/Machines/Drill", "DrillMachineController",
                                             "DrillAttachBtnClick")})));
        Child(
            m,
            WorkButton(
                "DrillUpDown", "Drill up/down", x, yWork,
                J::array({Call("/Machines/Drill", "DrillMachineController", "DrillUpDownClick")}),
                {"/Machines/Drill", "DrillMachineController", "isDrillDown", "Lowered", "Raised"}));
        Child(m, AttachButton("WaterButton", "Water tank", x, yAttach,
                              J::array({Call("/Machines/WaterTank", "WaterMachineController",
                                             "WaterAttachBtnClick")})));
        Child(m, WorkButton("WaterShowerButton", "Water on/off", x, yWork,
                            J::array({Call("/Machines/WaterTank", "WaterMachineController",
                                           "WaterShowerClick")}),
                            {"/Machines/WaterTank", "WaterMachineController", "isWaterShowerOn",
                             "On", "Off"}));
        Child(m, AttachButton("SprayButton", "Sprayer", x, yAttach,
                              J::array({Call("/Machines/Sprayer", "SprayMachineController",
                                             "SprayAttachBtnClick")})));
        Child(
            m,
            WorkButton(
                "SprayShowerButton", "Spray on/off", x, yWork,
                J::array({Call("/Machines/Sprayer", "SprayMachineController", "SprayShowerClick")}),
                {"/Machines/Sprayer", "SprayMachineController", "isSprayShowerOn", "On", "Off"}));
        // These five bars share one place, from -80 to -120, just under the objective line, which
        // ends at -70. Only the bar of the current job should be visible.
        Child(m, StatusBar("HarvestStatus", "Harvested", Rgb(1, 0.75f, 0.1f), -80));
        Child(m, StatusBar("PloughStatus", "Ploughed", Rgb(0.75f, 0.5f, 0.3f), -80));
        Child(m, StatusBar("DrillStatus", "Sown", Rgb(1, 1, 0), -80));
        Child(m, StatusBar("WaterStatus", "Watered", Rgb(0, 0.1f, 1), -80));
        Child(m, StatusBar("SprayStatus", "Sprayed", Rgb(1, 0, 0), -80));
        // The trolley's grain: filled under the pipe, emptied at the storage house.
        J bg = StatusBar("TrolleyGrainBg", "Trolley grain", Rgba(0, 0, 0, 0), -124);
        Child(m, bg);
        // The visible grain bar is a sibling of its background, whose own bar was given a fully
        // clear colour. The background spans -124 to -164, so its middle is at -144, the y used
        // here. With the pivot on the left, x is -174, half of 348, which centres the full bar.
        // Both objects start hidden and have to be switched on separately.
        J fill = Widget("TrolleyGrain",
                        Anchored(Vec2(0.5f, 1), Vec2(0, 0.5f), Vec2(-174, -144), Vec2(348, 28)));
        Inactive(fill);
        Image(fill, Rgba(1, 0.75f, 0.1f, 0.9f));
        fill["scale"] = Vec({0, 1, 1});
        Child(m, fill);
        Child(hud, m);
    }
    {
        J p = Widget("Parking",
                     Anchored(Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f), Vec2(0, 120), Vec2(420, 70)));
        Inactive(p);
        Image(p, Rgba(0, 0, 0, 0.55f));
        Child(p, Label("Caption", "Parking... stay on the spot", Centred(0, 16, 400, 30), 22));
        // Grows from its left end like the status bars: 10 free on the left, 400 long, 10 free on
        // the right in a panel of 420.
        J bar = Widget("Bar", {{"anchorMin", Vec2(0, 0.5f)},
                               {"anchorMax", Vec2(0, 0.5f)},
                               {"pivot", Vec2(0, 0.5f)},
                               {"anchoredPosition", Vec2(10, -16)},
                               {"sizeDelta", Vec2(400, 20)}});
        Image(bar, Rgb(0.3f, 0.85f, 0.3f));
        bar["scale"] = Vec({0, 1, 1});
        Child(p, bar);
        Child(hud, p);
    }
    {
        // A word to the player when the game has done something for them.
        J n =
            Widget("Notice", Anchored(Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(0, -170), Vec2(560, 44)));
        // Starts at -170, 6 below the trolley grain bar, so both can be read at once. The text is
        // blank until the game fills it.
        Inactive(n);
        Image(n, Rgba(0.1f, 0.1f, 0.1f, 0.75f));
        Child(n, Label("Text", "", Centred(0, 0, 550, 40), 22, "#FFE28A", "Bold"));
        Child(hud, n);
    }
    Child(hud, Button("UnloadButton",
                      Anchored(Vec2(0.5f, 0), Vec2(0.5f, 0.5f), Vec2(0, 200), Vec2(220, 64)),
                      kGreen, "Unload", UnloadCalls(), false));
    {
        // Has the same centre as the Unload button and is wider, 360 against 220, so it covers the
        // button if both are visible.
        J b = Widget("SaleBanner",
                     Anchored(Vec2(0.5f, 0), Vec2(0.5f, 0.5f), Vec2(0, 200), Vec2(360, 64)));
        Inactive(b);
        Image(b, Rgba(0.18f, 0.42f, 0.23f, 0.92f));
        Child(b, Label("Text", "Sold! The buyers are paying", Centred(0, 0, 350, 56), 24, "#FFFFFF",
                       "Bold"));
        Child(hud, b);
    }
    return hud;
}

// The controller sits on the Help object and finds its parts by paths relative to it. The menu and
// its Close button both start hidden, while the question mark button is visible.
J Help() {
    J help = Widget("Help", Stretch());
    Comp(help, "GPHelpController",
         {{"HelpMenu", "HelpMenu"}, {"HelpBtn", "HelpBtn"}, {"CloseBtn", "HelpMenu/CloseBtn"}});
    J menu =
        Widget("HelpMenu", Anchored(Vec2(1, 0.5f), Vec2(1, 0.5f), Vec2(-200, 90), Vec2(300, 200)));
    Inactive(menu);
    Image(menu, Rgba(0.08f, 0.12f, 0.06f, 0.86f), true);
    // The two clips mirror each other: x and y go from 0 to 1 in 0.3 seconds to show, and back to
    // 0 to hide. Automatic play is off, so a clip runs only when a script starts it.
    Comp(menu, "Animation",
         {{"playAutomatically", false},
          {"clip", "DialogAnimShow"},
          {"clips", J::array({Clip("DialogAnimShow", "Once",
                                   {Curve("", "Scale", {{0, {0, 0, 1}}, {0.3f, {1, 1, 1}}})}),
                              Clip("DialogAnimHide", "Once",
                                   {Curve("", "Scale", {{0, {1, 1, 1}}, {0.3f, {0, 0, 1}}})})})}});
    Child(
        menu,
        Label("Text",
              "Follow the yellow arrows and the map markers. Walk to a vehicle and get in; "
              "attach the machine at its back, put it to work and drive over the field row by row. "
              "Keyboard: WASD/arrows, E get in/out, Space brake, P pause.",
              Centred(0, 22, 286, 148), 16));
    // Close lies one level deeper than the question mark button, so ".." would be the menu and not
    // the object with the controller. That is why it uses the full path while HelpBtn can use
    // "..". Both call the same method.
    Child(menu, Button("CloseBtn", Centred(0, -74, 140, 40), kRed, "Close",
                       J::array({Call("/Canvas/Help", "GPHelpController", "HelpClick")}), false));
    Child(help, menu);
    Child(help,
          Button("HelpBtn", Anchored(Vec2(1, 1), Vec2(0.5f, 0.5f), Vec2(-40, -210), Vec2(64, 64)),
                 kGreen, "?", J::array({Call("..", "GPHelpController", "HelpClick")})));
    return help;
}

J HandHint(const std::string& name, const std::string& text, J rect) {
    // The rect is copied and not moved, because its width is read again further down.
    J h = Widget(name, rect);
    Image(h, Rgba(1, 0.9f, 0.4f, 0.92f), true);
    // The card itself is the button. It calls the manager on its parent and hands over itself as
    // the argument, so it has to be a direct child of the object that carries the manager.
    Comp(h, "Button",
         {{"onClick", J::array({Call("..", "LevelOneHelpManager", "hideCurrnetHelpImage",
                                     {{"object", "."}})})}});
    // Hangs under the card and points down at the control (the arrow picture points up,
    // and turns about its centre).
    J hand = Widget("Hand", Anchored(Vec2(0.5f, 0), Vec2(0.5f, 0.5f), Vec2(0, -22), Vec2(44, 44)));
    Image(hand, Rgb(1, 1, 1), false, "Arrow");
    hand["rotation"] = Vec({0, 0, 180});
    // One beat lasts 0.8 seconds: up to 1.25 times the size at 0.4 and back. The first and last
    // keys are equal, so the loop repeats without a jump.
    Comp(hand, "Animation",
         {{"playAutomatically", true},
          {"clip", "Tap"},
          {"clips",
           J::array(
               {Clip("Tap", "Loop",
                     {Curve("", "Scale",
                            {{0, {1, 1, 1}}, {0.4f, {1.25f, 1.25f, 1}}, {0.8f, {1, 1, 1}}})})})}});
    Child(h, hand);
    // Leaves 8 on each side for the text: a card 230 wide gives 214. The rect must therefore carry
    // a real width in sizeDelta, as one from Anchored does; one from Stretch would give -16.
    const float width = rect["sizeDelta"][0].get<float>() - 16;
    Child(h, Label("Text", text, Centred(0, 0, width, 56), 20, "#3A2A00", "Bold"));
    return h;
}

// Makes five hints and a list of steps that points at them by path. The scripts on this object are
// called from the pedals, the Get out button and the Yes/No card through /Canvas/Tutorial.
J Tutorial() {
    J t = Obj("Tutorial");
    J steps = J::array();
    const char* hints[] = {"Choose Yes to read how to play, or No to start",
                           "Get in the vehicle the arrow shows and hold Accelerate",
                           "Let go of Accelerate to roll on", "Hold Brake to stop or reverse",
                           "Steer with the arrows; Get out when the job is done"};
    // One delay for each hint. The two arrays and the loop bound of 5 belong together: a new step
    // needs a change in all three places.
    const float delays[] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    J ui = Widget("TutorialUI", Stretch());
    for (int i = 0; i < 5; ++i) {
        J h = Widget("Hint" + std::to_string(i),
                     Anchored(Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(-140, -192), Vec2(500, 56)));
        Inactive(h);
        Image(h, Rgba(0.1f, 0.1f, 0.05f, 0.6f));
        Child(h, Label("Text", hints[i], Centred(0, 0, 484, 54), 20, "#FFE680", "Bold"));
        Child(ui, h);
        // The path is put together from the same number as the object's name, so step i always
        // points at hint i. The order of this list is the order of the hints.
        steps.push_back({{"HelpGO", "TutorialUI/Hint" + std::to_string(i)}, {"Delay", delays[i]}});
    }
    Child(t, ui);
    Comp(t, "TutorialManager", {{"Tutorial", steps}, {"TutorialUIParent", "TutorialUI"}});
    Comp(t, "TutorialCompleteTests", {{"Manager", "."}});
    return t;
}

// Both answers end with the same tutorial call for step 0, whose hint asks for Yes or No. They
// differ only in the first call. The card is visible from the start and takes raycasts, so touches
// on it do not pass to the controls behind.
J HelpingArt() {
    J a = Widget("HelpingArt",
                 Anchored(Vec2(0.5f, 0), Vec2(0.5f, 0.5f), Vec2(-120, 330), Vec2(500, 170)));
    Image(a, Rgba(0.08f, 0.12f, 0.06f, 0.86f), true);
    Child(a, Label("Title", "Read how to play?", Centred(0, 55, 480, 44), 30, "#FFFFFF", "Bold"));
    Child(a, Label("Text", "Controls, screen, map, farming and vehicles", Centred(0, 12, 480, 34),
                   20));
    Child(a, Button("Yes", Centred(-110, -45, 180, 56), kGreen, "Yes",
                    J::array({Call(kGc, "GamePlayController", "yesClick"),
                              Call("/Canvas/Tutorial", "TutorialManager",
                                   "TutorialHelpDidCompleted", 0)})));
    Child(a, Button("No", Centred(110, -45, 180, 56), kRed, "No",
                    J::array({Call(kGc, "GamePlayController", "ComeInScene"),
                              Call("/Canvas/Tutorial", "TutorialManager",
                                   "TutorialHelpDidCompleted", 0)})));
    return a;
}

J Manual() {
    // Neighbouring string literals are joined by the compiler, so the commas alone separate the
    // pages. There are 12, the bound of the loop below; if a comma were lost, two pages would
    // become one and the loop would read past the end of the array.
    const char* pages[] = {
        "Welcome to the farm! Every level gives you one job; the line at the top of the screen "
        "says what to do next.",
        "Controls on foot: drag the stick on the left to walk, drag on the right to look around.",
        "Controls in a vehicle: the arrows steer, the green pedal drives, the red pedal brakes and "
        "reverses. With a keyboard: W/S or the arrow keys drive, A/D steer, Space brakes, E gets "
        "in and out, P pauses.",
        "The screen: the countdown and the clock are top left, your coins and fuel top right.",
        "The map: the small map shows the farm from above; the yellow marker is where to go next.",
        "Farming: drive the tractor back to a machine and press its button to attach it.",
        "Ploughing: lower the blade and drive over the brown land until the bar is full.",
        "Sowing, watering, spraying: switch the machine on and drive along the rows of the field.",
        "Harvesting: attach the cutter to the harvester, lower it and drive through the standing "
        "crop.",
        "Grain and goods: park the trolley on the spot and wait until the parking bar is full.",
        "Vehicles: the tractor with trolley carries loads, the harvester cuts crops, the tractor "
        "pulls the machines.",
        "Fuel: every vehicle has its own tank. Finish the job before it runs dry!"};
    J m = Widget("Manual", Stretch());
    Inactive(m);
    Image(m, Rgba(0.08f, 0.12f, 0.06f, 0.94f), true);
    J list = J::array();
    J holder = Widget("Pages", Centred(0, 60, 900, 220));
    for (int i = 0; i < 12; ++i) {
        std::string name = "Page" + std::to_string(i);
        J p = Label(name, pages[i], Centred(0, 0, 880, 200), 30);
        // Only page 0 starts visible. The pages lie on the same spot, so a second visible one
        // would print over it.
        if (i) {
            Inactive(p);
        }
        Child(holder, p);
        // The list keeps the order of the array, and its paths are relative to the Manual object
        // that carries the handler.
        list.push_back("Pages/" + name);
    }
    Comp(m, "ManualHandler", {{"HelpTexts", list}, {"manual", "."}});
    Child(m, holder);
    // Adds a button as a direct child of the manual, which is what lets ".." in its call reach the
    // ManualHandler there.
    auto b = [&](const char* name, float x, float y, float w, const char* colour, const char* label,
                 const char* method) {
        Child(m, Button(name, Centred(x, y, w, 54), colour, label,
                        J::array({Call("..", "ManualHandler", method)})));
    };
    // The last argument is the method name, and its case is mixed: "controls" but "Vehicles". Keep
    // the spelling as it is, since the call finds the method by name. The object name and the
    // visible label can differ too, as with Hud and Screen.
    b("Back", -330, -150, 160, kGreen, "Back", "BackClick");
    b("Next", 330, -150, 160, kGreen, "Next", "NextClick");
    b("Skip", 0, -235, 160, kRed, "Skip", "Skip");
    // The five section buttons are 180 wide and stand 200 apart, which leaves 20 between them.
    b("Controls", -400, 250, 180, kGreen, "Controls", "controls");
    b("Hud", -200, 250, 180, kGreen, "Screen", "hud");
    b("Map", 0, 250, 180, kGreen, "Map", "map");
    b("Farming", 200, 250, 180, kGreen, "Farming", "farming");
    b("Vehicles", 400, 250, 180, kGreen, "Vehicles", "Vehicles");
    return m;
}

// Restart and Home stand at -230 and +230 in row y. Resume or Next goes in the middle, 90 above
// that row; as both use the same place, pass true for one of them at most.
void EndButtons(J& panel, bool next, bool resume, float y) {
    float x = -230;
    if (resume) {
        Child(panel, Button("Resume", Centred(0, y + 90, 220, 64), kGreen, "Resume",
                            J::array({Call(kGc, "GamePlayController", "ResumedClick")})));
    }
    if (next) {
        Child(panel, Button("Next", Centred(0, y + 90, 220, 64), kGreen, "Next level",
                            J::array({Call(kGc, "GamePlayController", "NextClick")})));
    }
    Child(panel, Button("Restart", Centred(x, y, 200, 64), kGreen, "Restart",
                        J::array({Call(kGc, "GamePlayController", "RestartClick")})));
    Child(panel, Button("Home", Centred(-x, y, 200, 64), kRed, "Home",
                        J::array({Call(kGc, "GamePlayController", "HomeClick")})));
}

}  // namespace

// The only function here that other files can call. The panels, the manual and the loading screen
// are siblings of the Hud object, so they cover the full canvas even when the HUD is drawn in from
// the edges.
J Hud() {
    J canvas = Obj("Canvas");
    // Sets the whole component list at once. The rectangle has no fields because a root canvas
    // controls its own size.
    canvas["components"] = J::array({Rect(J::object()),
                                     {{"type", "Canvas"}},
                                     {{"type", "CanvasScaler"},
                                      {"fields",
                                       {{"uiScaleMode", "ScaleWithScreenSize"},
                                        {"referenceResolution", Vec2(1280, 720)},
                                        {"screenMatchMode", "Expand"},
                                        {"matchWidthOrHeight", 0.5}}}}});
    Child(canvas, HudLayer());
    Child(canvas, Help());
    {
        J hints = Widget("HandHints", Stretch());
        // Both scripts look the cards up by name among the children of this object, so the three
        // names must agree with the HandHint calls below.
        Comp(hints, "LevelOneHelpManager", {{"handImages", J::array({"Walk", "Look", "GetIn"})}});
        Comp(hints, "HandHintProgress",
             {{"Walk", "Walk"},
              {"Look", "Look"},
              {"GetIn", "GetIn"},
              {"Farmer", "/Farmer"},
              {"Touchpad", "/Canvas/Hud/Touchpad"}});
        // The card ends 252 above the bottom and its hand reaches down to 208, so the fingertip
        // touches the joystick, whose top is at 240.
        Child(hints,
              HandHint("Walk", "Drag here to walk",
                       Anchored(Vec2(0, 0), Vec2(0.5f, 0.5f), Vec2(150, 280), Vec2(230, 56))));
        Child(hints,
              HandHint("Look", "Drag here to look around",
                       Anchored(Vec2(1, 0), Vec2(0.5f, 0.5f), Vec2(-340, 260), Vec2(280, 56))));
        // Here the card ends at 187 and the hand at 143, just over the top edge of the Get in
        // button at 152.
        Child(hints,
              HandHint("GetIn", "Near a vehicle press Get in",
                       Anchored(Vec2(0.5f, 0), Vec2(0.5f, 0.5f), Vec2(0, 215), Vec2(300, 56))));
        Child(canvas, hints);
    }
    Child(canvas, Tutorial());
    Child(canvas, HelpingArt());
    Child(canvas, Manual());
    {
        J p = Panel("PausedPanel", "Paused");
        PopIn(p);
        // With y at -70, Resume stands at 20, between the title and the lower row.
        EndButtons(p, false, true, -70);
        Child(canvas, p);
    }
    {
        J p = Panel("CompletePanel", "Level complete");
        PopIn(p);
        Child(p, Label("Reward", "Coins +", Centred(0, 80, 600, 50), 34, "#FFE680", "Bold"));
        // The row is lower than on the other panels to make room for the reward line, which covers
        // 55 to 105. Next stands at -40 and ends at -8 on top; with y at -40 it would reach from
        // 18 to 82 and cover the reward.
        EndButtons(p, true, false, -130);
        J offer = Obj("VideoOffer");
        offer["template"] = "FrameworkWatchVideoOffer";
        // Only the position is changed, 100 below the Restart and Home row; everything else comes
        // from the template.
        offer["overrides"] = J::array({{{"path", ""},
                                        {"type", "RectTransform"},
                                        {"fields", {{"anchoredPosition", Vec2(0, -230)}}}}});
        Child(p, offer);
        Child(canvas, p);
    }
    {
        J p = Panel("OutOfFuelPanel", "Out of fuel");
        PopIn(p);
        Child(p, Label("Text", "The tank is empty. Try the level again.", Centred(0, 80, 800, 40),
                       26));
        // Neither Resume nor Next is offered, so the only ways on are Restart and Home.
        EndButtons(p, false, false, -40);
        Child(canvas, p);
    }
    {
        J p = Panel("GameOverPanel", "Game over");
        PopIn(p);
        EndButtons(p, false, false, -40);
        Child(canvas, p);
    }
    {
        J b = Widget("BlackOut", Stretch());
        Inactive(b);
        Image(b, Rgba(0, 0, 0, 1));
        Comp(b, "BlackOutControll");
        // Both keys hold the scale at 1, so the clip changes nothing to be seen; it just runs for
        // 0.8 seconds from the moment the object is shown.
        Comp(b, "Animation",
             {{"playAutomatically", true},
              {"clip", "Fade"},
              {"clips",
               J::array({Clip("Fade", "Once",
                              {Curve("", "Scale", {{0, {1, 1, 1}}, {0.8f, {1, 1, 1}}})})})}});
        Child(canvas, b);
    }
    {
        // Added last so that it is drawn over all the rest. Unlike the black screen before it, it
        // takes raycasts, so no button beneath can be pressed while it is shown.
        J l = Widget("Loading", Stretch());
        Inactive(l);
        Image(l, Rgba(0, 0, 0, 1), true);
        Child(l, Label("Title", "Loading...", Centred(0, 0, 900, 60), 40, "#FFFFFF", "Bold"));
        Child(canvas, l);
    }
    return canvas;
}

}  // namespace farmgen
