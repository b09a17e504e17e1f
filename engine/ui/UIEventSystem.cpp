/*
 * Compares each pointer's sample with the Track kept from the frame before, turns the differences
 * into enter, exit, down, up, click and drag calls, and then delivers wheel and keys. All state
 * sits in one State object that the static methods share, so injected input simply waits there
 * until the next Process. Process fixes the order: it takes over the queued input, updates the
 * layout, merges device and injected samples, releases pointers that vanished, handles the present
 * ones, then the wheel, then keys, and finally publishes the over-UI flag. Objects are remembered
 * through ObjectHandle and looked up again when needed, because handlers may destroy them.
 */
#include "engine/ui/UIEventSystem.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/FrameOrder.h"
#include "engine/core/SystemRegistry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILayout.h"

namespace engine {
namespace {

// Seconds of real time, measured from one press to the next press and not from release to release.
constexpr float kDoubleClickTime = 0.3f;

struct Sample {
    int id = 0;
    Vector2 position;
    bool down = false;
    bool tapped = false;  // went down and up within the frame
};

// What is remembered about one pointer id between frames; it is erased once the id no longer
// appears among the samples.
struct Track {
    PointerEventData data;
    bool down = false;
    // False until the first sample, which then sets the position without producing a delta.
    bool seen = false;
    bool pressBeganOnUI = false;  // held since a press on a widget
    // Set when a click is delivered, so a press that ended without a click cannot start a double
    // click.
    ObjectHandle lastClicked;
};

struct State {
    std::map<int, Sample> injected;
    // Ordered by id, so the mouse (0) comes before the touches and the lowest touch id is found
    // first.
    std::map<int, Track> pointers;
    Vector2 scroll;
    // Injection fills the pending lists; handlers read the frame lists, which stay unchanged until
    // the next Process.
    std::vector<UIKeyEvent> pendingKeys, frameKeys;
    std::string pendingText, frameText;
    std::string clipboard;
    ObjectHandle selected;
    ObjectHandle firstSelected;
    bool padHeld[5] = {};  // d-pad up, down, left, right, then the south button
    TextInputRequest textInput;
    // Number of live UIEventSystem objects; the destructor of the last one clears the state.
    int systems = 0;
};

State& S() {
    static State s;
    return s;
}

// A gamepad's d-pad moves the selection and its south button submits, on the press.
void ReadGamepad(bool held[5], std::vector<UIKeyEvent>& keys) {
    static const std::pair<GamepadButton, UIKey> pad[5] = {{GamepadButton::DpadUp, UIKey::Up},
                                                           {GamepadButton::DpadDown, UIKey::Down},
                                                           {GamepadButton::DpadLeft, UIKey::Left},
                                                           {GamepadButton::DpadRight, UIKey::Right},
                                                           {GamepadButton::South, UIKey::Enter}};
    for (int i = 0; i < 5; ++i) {
        bool now = Input::GamepadButtonHeld(pad[i].first);
        // Holding a button gives one key and no repeats; it must be seen released before it counts
        // again.
        if (now && !held[i]) {
            keys.push_back({pad[i].second, false, false});
        }
        held[i] = now;
    }
}

// The input layer's pointers, wheel and keys for this frame.
void ReadDevice(std::map<int, Sample>& out, Vector2& scroll, std::vector<UIKeyEvent>& keys) {
    const int count = Input::PointerCount();
    for (int i = 0; i < count; ++i) {
        PointerState p = Input::Pointer(i);
        Sample s;
        s.id = p.id;
        s.position = {p.x, p.y};
        s.down = p.down;
        // A press and release inside one frame leaves `down` false before and after, so comparing
        // frames would miss it. This flag lets ProcessPointer run both halves in one call.
        s.tapped = !p.down && p.pressedThisFrame && p.releasedThisFrame;
        out[s.id] = s;
    }
    scroll += Input::ScrollDelta();
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    const bool ctrl = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    // Keys pressed in the same frame are queued in table order, not in the order they were typed.
    static const std::pair<KeyCode, UIKey> plain[] = {
        {KeyCode::Tab, UIKey::Tab},          {KeyCode::UpArrow, UIKey::Up},
        {KeyCode::DownArrow, UIKey::Down},   {KeyCode::LeftArrow, UIKey::Left},
        {KeyCode::RightArrow, UIKey::Right}, {KeyCode::Return, UIKey::Enter},
        {KeyCode::Escape, UIKey::Escape},    {KeyCode::Backspace, UIKey::Backspace},
        {KeyCode::Delete, UIKey::Delete},    {KeyCode::Home, UIKey::Home},
        {KeyCode::End, UIKey::End},
    };
    for (const auto& [code, key] : plain) {
        if (Input::GetKeyDown(code)) {
            keys.push_back({key, shift, ctrl});
        }
    }
    if (ctrl) {
        static const std::pair<KeyCode, UIKey> chords[] = {{KeyCode::A, UIKey::SelectAll},
                                                           {KeyCode::C, UIKey::Copy},
                                                           {KeyCode::X, UIKey::Cut},
                                                           {KeyCode::V, UIKey::Paste}};
        for (const auto& [code, key] : chords) {
            if (Input::GetKeyDown(code)) {
                keys.push_back({key, shift, ctrl});
            }
        }
    }
}

SceneObject* HitObject(Vector2 position) {
    Graphic* g = UILayout::Raycast(position);
    return g ? &g->Owner() : nullptr;
}

// An object counts as its own ancestor, and the walk starts at `a`, so the result is the nearest
// shared one. If `b` is the parent of `a`, the result is `b`.
SceneObject* CommonAncestor(SceneObject* a, SceneObject* b) {
    for (SceneObject* x = a; x; x = x->Parent()) {
        for (SceneObject* y = b; y; y = y->Parent()) {
            if (x == y) {
                return x;
            }
        }
    }
    return nullptr;
}

// Exit from the old chain up to the common parent, then enter the new chain.
void HandleEnterExit(PointerEventData& e, SceneObject* next) {
    SceneObject* old = e.pointerEnter.Get();
    if (old == next) {
        return;
    }
    // With nothing on one side there is no common parent and the other chain is walked up to its
    // root. Moving from child A to child B of one panel exits A and enters B, while the panel gets
    // neither call.
    SceneObject* common = (old && next) ? CommonAncestor(old, next) : nullptr;
    for (SceneObject* o = old; o && o != common; o = o->Parent()) {
        Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    }
    // Changed between the two loops: exit handlers still see the old object here, enter handlers
    // the new one.
    e.pointerEnter = ObjectHandle(next);
    for (SceneObject* o = next; o && o != common; o = o->Parent()) {
        Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
    }
}

// Starts a press and fixes its targets: who gets the up and click, and who gets the drag. These
// stay the same until Release, wherever the pointer moves, unless Drag cancels the press.
void Press(Track& t, SceneObject* hit) {
    PointerEventData& e = t.data;
    t.pressBeganOnUI = hit != nullptr;
    e.eligibleForClick = true;
    e.delta = {};
    e.dragging = false;
    // Set back on every press, before any handler runs; Drag reads it once the pointer moves.
    e.useDragThreshold = true;
    e.pressPosition = e.position;
    // Pressing elsewhere than the selection's object deselects it.
    SceneObject* selectHandler = HandlerObject<ISelectHandler>(hit);
    // A press on empty space also deselects, since the handler is then null. Nothing is selected
    // here; that is left to the handlers.
    if (selectHandler != S().selected.Get()) {
        UIEventSystem::SetSelected(nullptr);
    }
    // Hover is updated before the down event, so a new finger, which never hovered, enters the
    // widget before pressing it.
    HandleEnterExit(e, hit);
    SceneObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    // A widget that handles clicks but not presses is still remembered, or Release would have
    // nothing to match the click with.
    if (!pressed) {
        pressed = HandlerObject<IPointerClickHandler>(hit);
    }
    float now = static_cast<float>(Time::RealTimeSinceStartup());
    // `clickTime` still holds the previous press. Presses at 1.00 and 1.25 s on the same clicked
    // object are 0.25 s apart and give a count of 2; another at 1.60 s is 0.35 s later and starts
    // again at 1. The down handlers have already run and saw the earlier count.
    if (pressed && t.lastClicked.Get() == pressed && now - e.clickTime < kDoubleClickTime) {
        ++e.clickCount;
    } else {
        e.clickCount = 1;
    }
    e.clickTime = now;
    e.pointerPress = ObjectHandle(pressed);
    e.rawPointerPress = ObjectHandle(hit);
    SceneObject* drag = HandlerObject<IDragHandler>(hit);
    e.pointerDrag = ObjectHandle(drag);
    if (drag) {
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
    }
}

// Ends a press in the order up, click, end of drag. The press fields are cleared after these
// calls, so the handlers can still read them.
void Release(Track& t, SceneObject* hit, bool touch) {
    PointerEventData& e = t.data;
    SceneObject* pressed = e.pointerPress.Get();
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    SceneObject* clickHandler = HandlerObject<IPointerClickHandler>(hit);
    // The click handler is searched upwards from the hit object, so releasing over a button's
    // label still clicks the button. If a child without a click handler took the down event, the
    // two objects differ and its parent gets no click.
    if (pressed && pressed == clickHandler && e.eligibleForClick) {
        t.lastClicked = ObjectHandle(pressed);
        Execute<IPointerClickHandler>(pressed,
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
    // A drag target alone is not enough: without a begun drag there is no end event.
    if (SceneObject* drag = e.pointerDrag.Get(); drag && e.dragging) {
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    }
    e.pointerPress = {};
    e.rawPointerPress = {};
    e.pointerDrag = {};
    e.dragging = false;
    e.eligibleForClick = false;
    t.pressBeganOnUI = false;
    // A lifted finger hovers over nothing.
    HandleEnterExit(e, touch ? nullptr : hit);
}

void Drag(Track& t) {
    PointerEventData& e = t.data;
    SceneObject* drag = e.pointerDrag.Get();
    if (!drag) {
        return;
    }
    if (!e.dragging) {
        // Measured from the press position, not per frame. From (100, 100), a move to (106, 107)
        // is about 9.2 pixels and waits; (106, 108) is exactly 10 and begins the drag.
        Vector2 moved = e.position - e.pressPosition;
        if (e.useDragThreshold && moved.Length() < UIEventSystem::DragThreshold()) {
            return;
        }
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        e.dragging = true;
        // Looked up again because OnBeginDrag may have destroyed the object or cleared the drag.
        drag = e.pointerDrag.Get();
        if (!drag) {
            return;
        }
    }
    // A drag that began on another object than the press cancels the press's click.
    if (SceneObject* pressed = e.pointerPress.Get(); pressed && pressed != drag) {
        // The press gets its up event now, and clearing `pointerPress` keeps Release from sending
        // a second one. If press and drag share one object, the press stays and the release can
        // still click.
        Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        e.eligibleForClick = false;
        e.pointerPress = {};
        e.rawPointerPress = {};
    }
    // The delta covers this frame alone, so the first OnDrag does not include the distance moved
    // while waiting for the threshold.
    if (e.delta.x != 0.0f || e.delta.y != 0.0f) {
        Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
    }
}

// Handles one pointer for one frame. A tap counts as both pressed and released, so Press and
// Release run one after the other on the same hit.
void ProcessPointer(Track& t, const Sample& s) {
    PointerEventData& e = t.data;
    e.pointerId = s.id;
    // Must come before the position is overwritten.
    e.delta = s.position - e.position;
    e.position = s.position;
    e.used = false;
    SceneObject* hit = HitObject(s.position);
    bool pressed = (s.down && !t.down) || s.tapped;
    bool released = (!s.down && t.down) || s.tapped;
    const bool touch = s.id > 0;
    if (pressed) {
        Press(t, hit);
    }
    if (released) {
        Release(t, hit, touch);
    } else if (!pressed && (!touch || s.down)) {
        // Press and Release update the hover themselves; this covers frames without either. A
        // touch that is up is left out, as it has no hover.
        HandleEnterExit(e, hit);
    }
    // Updated after the press and release handlers, so IsPointerDown called from one of them still
    // gives the state of the previous frame.
    t.down = s.down;
    if (t.down && !released) {
        Drag(t);
    }
}

// The primary pointer: the first finger while any touches, else the mouse. It counts as
// over the UI while it hovers a widget, and while a press that began on one is held (a
// drag from a button does not turn the camera).
bool PrimaryOverUI() {
    const Track* primary = nullptr;
    for (const auto& [id, t] : S().pointers) {
        if (id > 0) {
            primary = &t;
            break;
        }
    }
    if (!primary) {
        auto mouse = S().pointers.find(0);
        primary = mouse != S().pointers.end() ? &mouse->second : nullptr;
    }
    return primary &&
           (primary->data.pointerEnter.Get() || (primary->down && primary->pressBeganOnUI));
}

// Selectables in reading order. Centres at most one pixel apart in y count as one row and go by x:
// (100, 50.6) comes before (200, 50.0). Equal ones keep the order of AllActive.
std::vector<Selectable*> TabOrder() {
    std::vector<Selectable*> out;
    for (Selectable* s : Selectable::AllActive()) {
        if (s->IsInteractable() && s->navigation.mode != NavigationMode::None) {
            out.push_back(s);
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const Selectable* a, const Selectable* b) {
        Vector2 pa = a->ScreenCenter(), pb = b->ScreenCenter();
        if (std::fabs(pa.y - pb.y) > 1.0f) {
            return pa.y < pb.y;
        }
        return pa.x < pb.x;
    });
    return out;
}

// The configured object needs to be active to be used; otherwise the first in tab order is taken,
// and with none the selection stays empty.
void SelectFirst() {
    if (SceneObject* first = S().firstSelected.Get(); first && first->ActiveInHierarchy()) {
        UIEventSystem::SetSelected(first);
        return;
    }
    auto order = TabOrder();
    if (!order.empty()) {
        UIEventSystem::SetSelected(&order.front()->Owner());
    }
}

void Tab(bool backwards) {
    auto order = TabOrder();
    if (order.empty()) {
        return;
    }
    SceneObject* sel = S().selected.Get();
    auto it =
        std::find_if(order.begin(), order.end(), [&](Selectable* s) { return &s->Owner() == sel; });
    std::size_t n = order.size();
    std::size_t next = 0;
    if (it == order.end()) {
        next = backwards ? n - 1 : 0;
    } else {
        auto i = static_cast<std::size_t>(it - order.begin());
        // Adding n before subtracting keeps the unsigned index from wrapping below zero. With n =
        // 3, going back from 0 gives (0 + 2) % 3 = 2, and going forward from 2 gives 0.
        next = backwards ? (i + n - 1) % n : (i + 1) % n;
    }
    UIEventSystem::SetSelected(&order[next]->Owner());
}

void ProcessKeys() {
    State& st = S();
    SceneObject* sel = st.selected.Get();
    // An object that was deactivated loses the selection before any key can reach it.
    if (sel && !sel->ActiveInHierarchy()) {
        UIEventSystem::SetSelected(nullptr);
        sel = nullptr;
    }
    bool keyboardTaken = false;
    if (sel) {
        for (IUpdateSelectedHandler* h : HandlersOn<IUpdateSelectedHandler>(*sel)) {
            // Asked before OnUpdateSelected runs. If that call ends the edit on Enter or Escape,
            // the same key is still withheld from submit and cancel below.
            keyboardTaken = keyboardTaken || h->WantsKeyboard();
        }
        PointerEventData e;
        Execute<IUpdateSelectedHandler>(sel,
                                        [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(e); });
    }
    // Handlers may call InjectKey during this loop: it appends to the pending list, so the list
    // being walked does not change.
    for (const UIKeyEvent& k : st.frameKeys) {
        // Read again for each key, since an earlier key may have moved the selection.
        sel = st.selected.Get();
        // Handled before the keyboard check, so Tab leaves a focused field too.
        if (k.key == UIKey::Tab) {
            Tab(k.shift);
            continue;
        }
        if (keyboardTaken) {
            continue;  // the focused field read them in OnUpdateSelected
        }
        MoveDirection dir = MoveDirection::None;
        switch (k.key) {
            case UIKey::Left:
                dir = MoveDirection::Left;
                break;
            case UIKey::Right:
                dir = MoveDirection::Right;
                break;
            case UIKey::Up:
                dir = MoveDirection::Up;
                break;
            case UIKey::Down:
                dir = MoveDirection::Down;
                break;
            default:
                break;
        }
        PointerEventData e;
        // Tells handlers that no pointer caused the event.
        e.pointerId = -1;
        if (dir != MoveDirection::None) {
            // The first arrow just selects something; it is used up and does not also move.
            if (!sel) {
                SelectFirst();
                continue;
            }
            e.moveDirection = dir;
            Execute<IMoveHandler>(sel, [&](IMoveHandler& h) { h.OnMove(e); });
        } else if (k.key == UIKey::Enter && sel) {
            Execute<ISubmitHandler>(sel, [&](ISubmitHandler& h) { h.OnSubmit(e); });
        } else if (k.key == UIKey::Escape && sel) {
            Execute<ICancelHandler>(sel, [&](ICancelHandler& h) { h.OnCancel(e); });
        }
    }
}

}  // namespace

UIEventSystem::UIEventSystem() {
    ++S().systems;
}

UIEventSystem::~UIEventSystem() {
    if (--S().systems == 0) {
        Reset();
    }
}

void UIEventSystem::BeginFrame() {
    Process();
}

// Drops the references to objects of the old scene but keeps `down`. A button still held therefore
// causes no new press in the new scene, and its release finds no pressed object and clicks
// nothing.
void UIEventSystem::SceneReplaced() {
    State& st = S();
    for (auto& [id, t] : st.pointers) {
        t.data.pointerEnter = {};
        t.data.pointerPress = {};
        t.data.pointerDrag = {};
        t.data.dragging = false;
    }
}

void UIEventSystem::Process() {
    State& st = S();
    // Swapping before clearing leaves the pending list empty for the handlers of this frame; what
    // they inject is delivered in the next one.
    st.frameKeys.swap(st.pendingKeys);
    st.pendingKeys.clear();
    st.frameText.swap(st.pendingText);
    st.pendingText.clear();
    // Comes before any hit test, since the raycasts below ask UILayout.
    UILayout::Update();

    std::map<int, Sample> samples;
    Vector2 scroll = st.scroll;
    st.scroll = {};
    ReadDevice(samples, scroll, st.frameKeys);
    st.frameText += Input::TypedText();
    ReadGamepad(st.padHeld, st.frameKeys);
    // Merged after the device, so an injected pointer replaces a device pointer with the same id.
    for (const auto& [id, s] : st.injected) {
        samples[id] = s;
    }
    for (auto& [id, s] : st.injected) {
        s.tapped = false;
    }
    // Pointers that went away are released where they were.
    for (auto it = st.pointers.begin(); it != st.pointers.end();) {
        if (samples.count(it->first) == 0) {
            // An up sample at the last position gives a zero delta and, if the pointer was down, a
            // normal release, which may still click.
            Sample gone{it->first, it->second.data.position, false, false};
            ProcessPointer(it->second, gone);
            // For the mouse, the call above leaves it hovering what lies under that position, so
            // the exit is sent here before the track is erased.
            HandleEnterExit(it->second.data, nullptr);
            it = st.pointers.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& [id, s] : samples) {
        Track& t = st.pointers[id];
        if (!t.seen) {
            t.seen = true;
            // Makes the first delta zero instead of a jump from the default position.
            t.data.position = s.position;
        }
        ProcessPointer(t, s);
    }
    if (scroll.x != 0.0f || scroll.y != 0.0f) {
        auto mouse = st.pointers.find(0);
        Vector2 at = mouse != st.pointers.end() ? mouse->second.data.position : Vector2{};
        PointerEventData e;
        if (mouse != st.pointers.end()) {
            // A copy, so the scroll delta does not stay in the mouse's track.
            e = mouse->second.data;
        }
        e.scrollDelta = scroll;
        ExecuteHierarchy<IScrollHandler>(HitObject(at), [&](IScrollHandler& h) { h.OnScroll(e); });
    }
    // Keys follow the pointers, so a press that changes the selection decides who gets the keys of
    // the same frame.
    ProcessKeys();
    Input::SetPointerOverUI(PrimaryOverUI());
}

// Overwrites the sample for this id, so a down and an up need a Process between them; set back to
// back, just the up is seen and nothing is pressed.
void UIEventSystem::SetPointer(int id, Vector2 position, bool down) {
    Sample& s = S().injected[id];
    s.id = id;
    s.position = position;
    s.down = down;
}

// The release and exit events are sent by the next Process, which finds the id gone, unless the
// device reports the same id.
void UIEventSystem::RemovePointer(int id) {
    S().injected.erase(id);
}

void UIEventSystem::InjectScroll(Vector2 delta) {
    S().scroll += delta;
}

void UIEventSystem::InjectKey(UIKey key, bool shift, bool ctrl) {
    S().pendingKeys.push_back({key, shift, ctrl});
}

void UIEventSystem::InjectText(const std::string& utf8) {
    S().pendingText += utf8;
}

// Calls no exit, up or deselect handlers. The system count must survive, or the destructor would
// no longer reach zero; the clipboard is kept as well. A gamepad button still held afterwards
// counts as a new press.
void UIEventSystem::Reset() {
    State& st = S();
    int systems = st.systems;
    std::string clipboard = st.clipboard;
    st = State{};
    st.systems = systems;
    st.clipboard = clipboard;
}

const std::vector<UIKeyEvent>& UIEventSystem::FrameKeys() {
    return S().frameKeys;
}

const std::string& UIEventSystem::FrameText() {
    return S().frameText;
}

void UIEventSystem::SetClipboard(const std::string& text) {
    S().clipboard = text;
}

const std::string& UIEventSystem::Clipboard() {
    return S().clipboard;
}

SceneObject* UIEventSystem::Selected() {
    return S().selected.Get();
}

void UIEventSystem::SetSelected(SceneObject* object) {
    State& st = S();
    SceneObject* old = st.selected.Get();
    if (old == object) {
        return;
    }
    PointerEventData e;
    // Stored before the handlers run, so OnDeselect already sees the new selection.
    st.selected = ObjectHandle(object);
    if (old) {
        Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(e); });
    }
    // OnDeselect may have selected something else or destroyed the object; OnSelect is then
    // skipped for it.
    if (object && st.selected.Get() == object) {
        Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(e); });
    }
}

void UIEventSystem::SetFirstSelected(SceneObject* object) {
    S().firstSelected = ObjectHandle(object);
}

bool UIEventSystem::IsPointerOverUI(int pointerId) {
    if (pointerId < 0) {
        return PrimaryOverUI();
    }
    for (const auto& [id, t] : S().pointers) {
        if (id == pointerId && (t.data.pointerEnter.Get() || (t.down && t.pressBeganOnUI))) {
            return true;
        }
    }
    return false;
}

// An id without a track counts as up.
bool UIEventSystem::IsPointerDown(int pointerId) {
    auto it = S().pointers.find(pointerId);
    return it != S().pointers.end() && it->second.down;
}

const TextInputRequest& UIEventSystem::TextInput() {
    return S().textInput;
}

// Kept across frames until EndTextInput, Reset or another request replaces it; Process leaves it
// alone.
void UIEventSystem::RequestTextInput(const TextInputRequest& request) {
    S().textInput = request;
}

void UIEventSystem::EndTextInput() {
    S().textInput = TextInputRequest{};
}

CROPLINE_REGISTER_SYSTEM(UIEventSystem, "ui-events", engine::frame_order::kUIEventSystem, false)

}  // namespace engine
