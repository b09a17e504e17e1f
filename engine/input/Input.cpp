/*
 * Collects device input as queued events and answers questions about it one frame at a time.
 * Events pushed through QueueEvent wait until BeginFrame, where Apply folds them into the shared
 * InputState behind State(). BeginFrame then works out the bound axes and buttons from that state.
 * The getters read the result until EndFrame clears the one-frame flags and movement, so each
 * frame needs BeginFrame before its reads and EndFrame after them. Virtual values bypass the queue
 * and are merged with the device values when read.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "engine/input/InputBindings.h"

namespace engine {
namespace {

// Device and virtual sources are kept apart, so letting go of one does not release a button the
// other still holds. Presses and releases are not stored: they come from comparing Down() with
// wasDown.
struct ButtonState {
    bool device = false;
    bool virtualDown = false;
    bool wasDown = false;  // at the end of the previous frame
    bool Down() const { return device || virtualDown; }
};

// A key or mouse button: held now, and whether it went down or up during this frame
// (both can be true for a tap shorter than a frame).
struct PressState {
    bool down = false;
    bool pressed = false;
    bool released = false;
    // Flags an edge only when the level changes, so a repeated down while held is no new press.
    // Flags pile up until cleared: down then up in one frame leaves down false, with pressed and
    // released both true.
    void Set(bool d) {
        if (d && !down) {
            pressed = true;
        }
        if (!d && down) {
            released = true;
        }
        down = d;
    }
    bool HeldOrTapped() const { return down || pressed; }
};

// The maps use std::less<> so that a string_view can be looked up without building a string.
struct InputState {
    std::map<std::string, float, std::less<>> deviceAxes;
    std::map<std::string, float, std::less<>> virtualAxes;
    std::map<std::string, ButtonState, std::less<>> buttons;

    std::array<PressState, kKeyCodeCount> keys{};
    std::array<PressState, 3> mouseButtons{};
    // Set by the first event of pointer 0 and kept until Reset; it decides whether the mouse takes
    // a slot in the pointer list.
    bool mouseSeen = false;
    Vector2 mousePosition;
    Vector2 mouseDelta;
    Vector2 scroll;
    // Fingers that are down, plus those lifted this frame, which stay listed until EndFrame.
    std::vector<PointerState> touches;
    int primaryTouch = -1;  // id of the finger that acts as the mouse
    // Kept out of mouseButtons so that finger and mouse cannot release each other; MouseFlag joins
    // them on reading.
    PressState touchPrimary;
    Vector2 touchPosition;
    Vector2 touchDelta;
    std::array<float, static_cast<std::size_t>(GamepadAxis::Count)> gamepadAxes{};
    std::array<PressState, static_cast<std::size_t>(GamepadButton::Count)> gamepadButtons{};
    bool pointerOverUI = false;
    bool back = false;
    std::string typed;        // this frame
    std::string composition;  // until the input method ends it
    std::vector<InputEvent> queue;
};

// Built on the first call, so it can be used whatever the order of static initialization.
InputState& State() {
    static InputState s;
    return s;
}

// An unknown name reads as 0 and is not added to the map.
float Lookup(const std::map<std::string, float, std::less<>>& m, std::string_view name) {
    auto it = m.find(name);
    return it == m.end() ? 0.0f : it->second;
}

// Adds the button on first use, even for a query. The reference survives later insertions because
// map nodes do not move, but not a Reset.
ButtonState& Button(std::string_view name) {
    auto& buttons = State().buttons;
    auto it = buttons.find(name);
    if (it == buttons.end()) {
        it = buttons.emplace(std::string(name), ButtonState{}).first;
    }
    return it->second;
}

PressState* Key(KeyCode k) {
    auto i = static_cast<std::size_t>(k);
    return i < kKeyCodeCount ? &State().keys[i] : nullptr;
}

// The pointer is valid only until touches grows or is erased from.
PointerState* Touch(int id) {
    for (PointerState& p : State().touches) {
        if (p.id == id) {
            return &p;
        }
    }
    return nullptr;
}

// Every key, mouse button and gamepad button (the primary finger is not among them).
template <typename F>
void ForEachPress(InputState& s, F f) {
    // f is copied into each call, so state kept inside it would not carry over from one array to
    // the next.
    std::for_each(s.keys.begin(), s.keys.end(), f);
    std::for_each(s.mouseButtons.begin(), s.mouseButtons.end(), f);
    std::for_each(s.gamepadButtons.begin(), s.gamepadButtons.end(), f);
}

// Goes through Set so that whatever was down reports a release, and leaves fingers listed so
// theirs can be read. Virtual values are untouched.
void ReleaseAll(InputState& s) {
    ForEachPress(s, [](PressState& p) { p.Set(false); });
    s.gamepadAxes.fill(0.0f);
    for (PointerState& t : s.touches) {
        if (t.down) {
            t.down = false;
            t.releasedThisFrame = true;
        }
    }
    s.touchPrimary.Set(false);
    s.primaryTouch = -1;
}

void Apply(InputState& s, const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::Key:
            if (PressState* k = Key(e.key)) {
                k->Set(e.down);
            }
            // Looks at the event rather than the edge, so a repeated down raises the flag again.
            if (e.down && (e.key == KeyCode::Escape || e.key == KeyCode::AndroidBack)) {
                s.back = true;
            }
            break;
        case InputEvent::Type::PointerDown:
        case InputEvent::Type::PointerUp:
        case InputEvent::Type::PointerMove: {
            bool down = e.type == InputEvent::Type::PointerDown;
            bool up = e.type == InputEvent::Type::PointerUp;
            if (e.pointerId == 0) {
                s.mouseSeen = true;
                // Must precede the position update. Deltas add up over the frame: x going 10, 14,
                // 20 gives 4 + 6 = 10.
                s.mouseDelta += Vector2{e.x, e.y} - s.mousePosition;
                s.mousePosition = {e.x, e.y};
                if ((down || up) && e.button >= 0 && e.button < 3) {
                    s.mouseButtons[static_cast<std::size_t>(e.button)].Set(down);
                }
                break;
            }
            PointerState* t = Touch(e.pointerId);
            if (down) {
                // An id that is already listed is reused, so a finger lifted and put down again
                // within a frame keeps a single entry, with both its pressed and released flags
                // set.
                if (!t) {
                    s.touches.push_back({});
                    t = &s.touches.back();
                    t->id = e.pointerId;
                    t->isTouch = true;
                }
                t->x = e.x;
                t->y = e.y;
                t->down = true;
                t->pressedThisFrame = true;
                // Only a finger that lands while there is no primary becomes one. When the primary
                // lifts, fingers already down are not promoted; the next one to land is.
                if (s.primaryTouch < 0) {
                    s.primaryTouch = e.pointerId;
                    s.touchPosition = {e.x, e.y};
                    s.touchPrimary.Set(true);
                }
            } else if (t) {
                // A move or lift of an unlisted finger is ignored. The delta needs the old
                // position, so it comes first.
                t->deltaX += e.x - t->x;
                t->deltaY += e.y - t->y;
                t->x = e.x;
                t->y = e.y;
                // A finger already let go by ReleaseAll does not report a second release.
                if (up && t->down) {
                    t->down = false;
                    t->releasedThisFrame = true;
                }
            }
            if (e.pointerId == s.primaryTouch) {
                // Landing sets the position without adding movement; otherwise a finger lifted at
                // x 100 and the next landing at x 500 would read as a drag of 400.
                if (!down) {
                    s.touchDelta += Vector2{e.x, e.y} - s.touchPosition;
                }
                s.touchPosition = {e.x, e.y};
                if (up) {
                    s.touchPrimary.Set(false);
                    s.primaryTouch = -1;
                }
            }
            break;
        }
        case InputEvent::Type::Scroll:
            s.scroll += Vector2{e.dx, e.dy};
            break;
        case InputEvent::Type::GamepadAxisMove:
            // Keeps Count and anything above it from indexing past the array.
            if (static_cast<std::size_t>(e.axis) < s.gamepadAxes.size()) {
                s.gamepadAxes[static_cast<std::size_t>(e.axis)] = std::clamp(e.value, -1.0f, 1.0f);
            }
            break;
        case InputEvent::Type::GamepadKey:
            if (static_cast<std::size_t>(e.gamepadButton) < s.gamepadButtons.size()) {
                s.gamepadButtons[static_cast<std::size_t>(e.gamepadButton)].Set(e.down);
                if (e.down && e.gamepadButton == GamepadButton::Back) {
                    s.back = true;
                }
            }
            break;
        case InputEvent::Type::Back:
            s.back = true;
            break;
        case InputEvent::Type::ReleaseAll:
            ReleaseAll(s);
            s.composition.clear();
            break;
        case InputEvent::Type::Text:
            s.typed += e.text;
            s.composition.clear();  // the composed text arrives as typed text
            break;
        case InputEvent::Type::Composition:
            s.composition = e.text;
            break;
    }
}

// The frame of the lift still counts, so MousePosition gives the place where the finger left the
// screen instead of jumping back to the mouse.
bool TouchActive(const InputState& s) {
    return s.primaryTouch >= 0 || s.touchPrimary.released;
}

bool KeyHeld(const InputState& s, KeyCode k) {
    auto i = static_cast<std::size_t>(k);
    return i < kKeyCodeCount && s.keys[i].HeldOrTapped();
}

bool PadHeld(const InputState& s, GamepadButton b) {
    auto i = static_cast<std::size_t>(b);
    return i < s.gamepadButtons.size() && s.gamepadButtons[i].HeldOrTapped();
}

// T is deduced from both the list and the function, so pairing key codes with PadHeld does not
// compile. An empty list gives false and pushes nothing.
template <typename T>
bool AnyHeld(const InputState& s, const std::vector<T>& inputs,
             bool (*held)(const InputState&, T)) {
    return std::any_of(inputs.begin(), inputs.end(), [&](T input) { return held(s, input); });
}

// One of a key's flags (down, pressed, released); false for a key out of range.
bool KeyFlag(KeyCode key, bool PressState::*flag) {
    const PressState* k = Key(key);
    return k && k->*flag;
}

// One of a mouse button's flags; the primary finger counts as button 0.
bool MouseFlag(int button, bool PressState::*flag) {
    const InputState& s = State();
    if (button == 0 && s.touchPrimary.*flag) {
        return true;
    }
    return button >= 0 && button < 3 && s.mouseButtons[static_cast<std::size_t>(button)].*flag;
}

}  // namespace

// Device and virtual values add up before the clamp: 1 and 0.5 give 1, while -1 and 1 cancel to 0.
float Input::GetAxisRaw(std::string_view name) {
    float v = Lookup(State().deviceAxes, name) + Lookup(State().virtualAxes, name);
    // Pointer movement is a distance this frame, not a lever's position: not clamped.
    if (name == "Mouse X" || name == "Mouse Y" || name == "Mouse ScrollWheel") {
        return v;
    }
    return std::clamp(v, -1.0f, 1.0f);
}

// Same value as GetAxisRaw, with no smoothing.
float Input::GetAxis(std::string_view name) {
    return GetAxisRaw(name);
}

bool Input::GetButton(std::string_view name) {
    return Button(name).Down();
}
// Compares the joined state, so a virtual press while the device already holds the button is no
// new press.
bool Input::GetButtonDown(std::string_view name) {
    const ButtonState& b = Button(name);
    return b.Down() && !b.wasDown;
}
// For a key tapped within frame 1, BeginFrame holds the button for that whole frame, so Down reads
// true in frame 1 and Up in frame 2.
bool Input::GetButtonUp(std::string_view name) {
    const ButtonState& b = Button(name);
    return !b.Down() && b.wasDown;
}

void Input::SetVirtualAxis(std::string_view name, float value) {
    State().virtualAxes[std::string(name)] = value;
}
float Input::VirtualAxis(std::string_view name) {
    return Lookup(State().virtualAxes, name);
}
void Input::SetVirtualButton(std::string_view name, bool down) {
    Button(name).virtualDown = down;
}
// BeginFrame overwrites this for bound axes and the three pointer axes; a value under another name
// stays until set again.
void Input::SetDeviceAxis(std::string_view name, float value) {
    State().deviceAxes[std::string(name)] = value;
}
void Input::SetDeviceButton(std::string_view name, bool down) {
    Button(name).device = down;
}

// False for a key tapped and released within the frame, although GetKeyDown is true for it.
bool Input::GetKey(KeyCode key) {
    return KeyFlag(key, &PressState::down);
}
bool Input::GetKeyDown(KeyCode key) {
    return KeyFlag(key, &PressState::pressed);
}
bool Input::GetKeyUp(KeyCode key) {
    return KeyFlag(key, &PressState::released);
}
// Covers the keyboard only, taps included.
bool Input::AnyKey() {
    for (const PressState& k : State().keys) {
        if (k.HeldOrTapped()) {
            return true;
        }
    }
    return false;
}

bool Input::GetMouseButton(int button) {
    return MouseFlag(button, &PressState::down);
}
bool Input::GetMouseButtonDown(int button) {
    return MouseFlag(button, &PressState::pressed);
}
bool Input::GetMouseButtonUp(int button) {
    return MouseFlag(button, &PressState::released);
}
Vector2 Input::MousePosition() {
    const InputState& s = State();
    return TouchActive(s) ? s.touchPosition : s.mousePosition;
}
Vector2 Input::MouseDelta() {
    const InputState& s = State();
    return s.mouseDelta + s.touchDelta;
}
Vector2 Input::ScrollDelta() {
    return State().scroll;
}

int Input::PointerCount() {
    const InputState& s = State();
    return static_cast<int>(s.touches.size()) + (s.mouseSeen ? 1 : 0);
}

// Returns a copy, using the same numbering as PointerCount. With the mouse seen and two fingers,
// index 0 is the mouse, 1 and 2 are touches[0] and touches[1], and 3 gives a default PointerState.
PointerState Input::Pointer(int index) {
    const InputState& s = State();
    if (index < 0) {
        return {};
    }
    if (s.mouseSeen) {
        if (index == 0) {
            PointerState m;
            m.id = 0;
            m.x = s.mousePosition.x;
            m.y = s.mousePosition.y;
            m.down = s.mouseButtons[0].down;
            m.pressedThisFrame = s.mouseButtons[0].pressed;
            m.releasedThisFrame = s.mouseButtons[0].released;
            m.deltaX = s.mouseDelta.x;
            m.deltaY = s.mouseDelta.y;
            return m;
        }
        --index;
    }
    return static_cast<std::size_t>(index) < s.touches.size()
               ? s.touches[static_cast<std::size_t>(index)]
               : PointerState{};
}

// Leaves out untouched when nothing matches; id 0 matches only once the mouse has been seen.
bool Input::FindPointer(int id, PointerState& out) {
    for (int i = 0; i < PointerCount(); ++i) {
        PointerState p = Pointer(i);
        if (p.id == id) {
            out = p;
            return true;
        }
    }
    return false;
}

int Input::TouchCount() {
    return static_cast<int>(State().touches.size());
}

// EndFrame does not clear this, so it holds until the next write.
void Input::SetPointerOverUI(bool over) {
    State().pointerOverUI = over;
}
bool Input::IsPointerOverUI() {
    return State().pointerOverUI;
}
bool Input::BackPressed() {
    return State().back;
}

// Clears the press edges but leaves down alone, so a held key still reads as held.
void Input::SwallowPresses() {
    InputState& s = State();
    for (PressState& k : s.keys) {
        k.pressed = false;
    }
    for (PressState& m : s.mouseButtons) {
        m.pressed = false;
    }
    for (PressState& g : s.gamepadButtons) {
        g.pressed = false;
    }
    for (auto& [name, b] : s.buttons) {
        // Named buttons have no press flag; matching wasDown to the present state is what stops
        // GetButtonDown, and it also ends a pending GetButtonUp.
        b.wasDown = b.Down();
    }
    s.back = false;
}

// The stored value without the dead zone, which BeginFrame applies only to named axes.
float Input::GamepadAxisValue(GamepadAxis axis) {
    auto i = static_cast<std::size_t>(axis);
    return i < State().gamepadAxes.size() ? State().gamepadAxes[i] : 0.0f;
}
// Counts a tap within the frame too, unlike GetKey.
bool Input::GamepadButtonHeld(GamepadButton button) {
    return PadHeld(State(), button);
}

void Input::QueueEvent(const InputEvent& event) {
    State().queue.push_back(event);
}

void Input::InjectKey(KeyCode key, bool down) {
    InputEvent e;
    e.type = InputEvent::Type::Key;
    e.key = key;
    e.down = down;
    QueueEvent(e);
}

namespace {
void InjectPointer(InputEvent::Type type, int id, float x, float y, int button) {
    InputEvent e;
    e.type = type;
    e.pointerId = id;
    e.x = x;
    e.y = y;
    e.button = button;
    Input::QueueEvent(e);
}
}  // namespace

void Input::InjectPointerDown(int id, float x, float y, int button) {
    InjectPointer(InputEvent::Type::PointerDown, id, x, y, button);
}
// The button is a filler: Apply reads it only for down and up.
void Input::InjectPointerMove(int id, float x, float y) {
    InjectPointer(InputEvent::Type::PointerMove, id, x, y, 0);
}
void Input::InjectPointerUp(int id, float x, float y, int button) {
    InjectPointer(InputEvent::Type::PointerUp, id, x, y, button);
}
void Input::InjectScroll(float dy, float dx) {
    InputEvent e;
    e.type = InputEvent::Type::Scroll;
    e.dx = dx;
    e.dy = dy;
    QueueEvent(e);
}
void Input::InjectBack() {
    InputEvent e;
    e.type = InputEvent::Type::Back;
    QueueEvent(e);
}
void Input::InjectText(const std::string& utf8) {
    InputEvent e;
    e.type = InputEvent::Type::Text;
    e.text = utf8;
    QueueEvent(e);
}
// Refers to the live string, which EndFrame empties; copy it to keep the text longer.
const std::string& Input::TypedText() {
    return State().typed;
}
const std::string& Input::CompositionText() {
    return State().composition;
}
// The value stays until the next event for that axis or a ReleaseAll, since EndFrame leaves
// gamepad axes alone.
void Input::InjectGamepadAxis(GamepadAxis axis, float value) {
    InputEvent e;
    e.type = InputEvent::Type::GamepadAxisMove;
    e.axis = axis;
    e.value = value;
    QueueEvent(e);
}
void Input::InjectGamepadButton(GamepadButton button, bool down) {
    InputEvent e;
    e.type = InputEvent::Type::GamepadKey;
    e.gamepadButton = button;
    e.down = down;
    QueueEvent(e);
}

// Events come first because the bindings are evaluated from the state they leave.
void Input::BeginFrame() {
    InputState& s = State();
    std::vector<InputEvent> events;
    // Emptying the queue first means an event queued during the loop would wait for the next frame
    // and not disturb the iteration.
    events.swap(s.queue);
    for (const InputEvent& e : events) {
        Apply(s, e);
    }
    for (const AxisBinding& a : InputBindings::Axes()) {
        float v = 0;
        // Each list pushes by one however many of its inputs are held.
        if (AnyHeld(s, a.negative, KeyHeld)) {
            v -= 1.0f;
        }
        if (AnyHeld(s, a.positive, KeyHeld)) {
            v += 1.0f;
        }
        if (AnyHeld(s, a.gamepadNegative, PadHeld)) {
            v -= 1.0f;
        }
        if (AnyHeld(s, a.gamepadPositive, PadHeld)) {
            v += 1.0f;
        }
        if (a.useGamepadAxis) {
            float g = s.gamepadAxes[static_cast<std::size_t>(a.gamepadAxis)];
            // Past the dead zone the full value counts, without rescaling: 0.1 adds nothing, 0.5
            // adds 0.5.
            if (std::fabs(g) > InputBindings::kGamepadDeadZone) {
                v += g;
            }
        }
        // Opposite keys cancel to 0; a key and a pad button pushing the same way make 2, cut to 1.
        SetDeviceAxis(a.name, std::clamp(v, -1.0f, 1.0f));
    }
    for (const ButtonBinding& b : InputBindings::Buttons()) {
        bool down = false;
        for (KeyCode k : b.keys) {
            down = down || KeyHeld(s, k);
        }
        for (int m : b.mouseButtons) {
            // Asking for both covers taps, and going through the getters lets the primary finger
            // work buttons bound to mouse button 0.
            down = down || GetMouseButton(m) || GetMouseButtonDown(m);
        }
        for (GamepadButton g : b.gamepadButtons) {
            down = down || PadHeld(s, g);
        }
        SetDeviceButton(b.name, down);
    }
    Vector2 delta = MouseDelta();
    SetDeviceAxis("Mouse X", delta.x * InputBindings::kMouseAxisPerPixel);
    // Pixel y grows downward while the axis grows upward: 20 pixels down gives -2.
    SetDeviceAxis("Mouse Y", -delta.y * InputBindings::kMouseAxisPerPixel);
    SetDeviceAxis("Mouse ScrollWheel", s.scroll.y * InputBindings::kScrollAxisPerNotch);
}

void Input::EndFrame() {
    InputState& s = State();
    for (auto& [name, b] : s.buttons) {
        b.wasDown = b.Down();
    }
    auto clear = [](PressState& p) { p.pressed = p.released = false; };
    ForEachPress(s, clear);
    clear(s.touchPrimary);
    // Lifted fingers go only now, after the frame could read their release; the others keep their
    // order.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                   [](const PointerState& t) { return !t.down; }),
                    s.touches.end());
    for (PointerState& t : s.touches) {
        t.pressedThisFrame = t.releasedThisFrame = false;
        t.deltaX = t.deltaY = 0;
    }
    s.mouseDelta = {};
    s.touchDelta = {};
    s.scroll = {};
    s.back = false;
    // The composition is not cleared here, as it can last over many frames.
    s.typed.clear();
}

// Also drops queued events and virtual values; the bindings live elsewhere and stay.
void Input::Reset() {
    State() = InputState{};
}

}  // namespace engine
