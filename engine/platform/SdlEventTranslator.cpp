/*
 * Turns one SDL event at a time into an engine input event, for the keyboard, mouse, wheel, touch,
 * text entry and game controllers. Translate picks the case by event type, and the lookup
 * functions above it map SDL's key, button and axis codes to the engine's. Mouse and touch
 * positions depend on the scale and size last stored by SetScale, so that has to be called before
 * the first event and again whenever the window changes size. The finger table is the only state
 * carried from one event to the next: it keeps a finger's pointer id steady from touch to release.
 */
#include "engine/platform/SdlEventTranslator.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

// Scancodes name a key's physical place, so the result does not follow the keyboard layout: the
// key labelled A on a French AZERTY board comes out as Q. None means the key has no engine
// equivalent.
KeyCode FromScancode(SDL_Scancode sc) {
    // The three ranges are mapped by offset, so KeyCode must keep A to Z, Alpha1 to Alpha9 and F1
    // to F12 contiguous and in this order. SDL_SCANCODE_C is 2 past A, which gives KeyCode::A + 2.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sc - SDL_SCANCODE_A));
    }
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (sc - SDL_SCANCODE_1));
    }
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sc - SDL_SCANCODE_F1));
    }
    switch (sc) {
        // SDL places 0 after 9, not before 1, so it falls outside the digit range above and needs
        // its own case.
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE:
            return KeyCode::Escape;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_DELETE:
            return KeyCode::Delete;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        case SDL_SCANCODE_LALT:
            return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT:
            return KeyCode::RightAlt;
        case SDL_SCANCODE_HOME:
            return KeyCode::Home;
        case SDL_SCANCODE_END:
            return KeyCode::End;
        case SDL_SCANCODE_PAGEUP:
            return KeyCode::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return KeyCode::PageDown;
        case SDL_SCANCODE_AC_BACK:
            return KeyCode::AndroidBack;
        default:
            return KeyCode::None;
    }
}

// SDL numbers the buttons left 1, middle 2, right 3, while the engine uses left 0, right 1, middle
// 2, so subtracting one would swap right and middle. Side buttons give -1, which Translate drops.
int MouseButton(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// On false, `out` is left as it was and the caller must not use it.
bool PadAxis(Uint8 a, GamepadAxis& out) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            out = GamepadAxis::LeftX;
            return true;
        case SDL_CONTROLLER_AXIS_LEFTY:
            out = GamepadAxis::LeftY;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            out = GamepadAxis::RightX;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            out = GamepadAxis::RightY;
            return true;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            out = GamepadAxis::LeftTrigger;
            return true;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            out = GamepadAxis::RightTrigger;
            return true;
        default:
            return false;
    }
}

// Face buttons are named by position, with SDL's A as South. Buttons without a case, such as the
// stick clicks and the guide button, return false and leave `out` alone.
bool PadButton(Uint8 b, GamepadButton& out) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            out = GamepadButton::South;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            out = GamepadButton::East;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            out = GamepadButton::West;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            out = GamepadButton::North;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = GamepadButton::Back;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = GamepadButton::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            out = GamepadButton::LeftShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            out = GamepadButton::RightShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out = GamepadButton::DpadUp;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out = GamepadButton::DpadDown;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out = GamepadButton::DpadLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out = GamepadButton::DpadRight;
            return true;
        default:
            return false;
    }
}

}  // namespace

void SdlEventTranslator::SetScale(float sx, float sy, int w, int h) {
    // A scale that is zero or negative becomes 1 and a size below 1 becomes 1, so a window without
    // a usable size cannot collapse or mirror positions.
    sx_ = sx > 0 ? sx : 1;
    sy_ = sy > 0 ? sy : 1;
    width_ = std::max(1, w);
    height_ = std::max(1, h);
}

// Known fingers are looked up first, otherwise each motion event would claim another slot. With
// fingers 70 and 71 down the ids are 1 and 2; when 70 lifts, its slot turns to -1, and a new
// finger 72 gets id 1 while 71 keeps 2.
int SdlEventTranslator::TouchId(long long finger) {
    auto it = std::find(fingers_.begin(), fingers_.end(), finger);
    if (it != fingers_.end()) {
        return static_cast<int>(it - fingers_.begin()) + 1;
    }
    // Reuse a free slot, so ids stay small.
    auto free = std::find(fingers_.begin(), fingers_.end(), -1LL);
    if (free != fingers_.end()) {
        *free = finger;
        return static_cast<int>(free - fingers_.begin()) + 1;
    }
    // The table grows only when every slot is held, so its length is the largest number of fingers
    // down at once.
    fingers_.push_back(finger);
    return static_cast<int>(fingers_.size());
}

// Appends at most one event to `out` and never clears it. True means the event was recognised as
// input, even when nothing was appended because it was a repeat, an unmapped code or a mouse copy
// of a touch.
bool SdlEventTranslator::Translate(const SDL_Event& ev, std::vector<InputEvent>& out) {
    InputEvent e;
    switch (ev.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (ev.key.repeat) {
                return true;  // held keys are state, not a stream of presses
            }
            e.type = InputEvent::Type::Key;
            e.key = FromScancode(ev.key.keysym.scancode);
            // The Back key may be recognisable only by its key symbol, so that is tried when the
            // scancode has no mapping.
            if (e.key == KeyCode::None && ev.key.keysym.sym == SDLK_AC_BACK) {
                e.key = KeyCode::AndroidBack;
            }
            if (e.key == KeyCode::None) {
                return true;
            }
            e.down = ev.type == SDL_KEYDOWN;
            out.push_back(e);
            return true;
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) {
                return true;
            }
            e.type = InputEvent::Type::PointerMove;
            // The mouse is pointer 0; touch ids start at 1, so the two never collide.
            e.pointerId = 0;
            e.x = static_cast<float>(ev.motion.x) * sx_;
            e.y = static_cast<float>(ev.motion.y) * sy_;
            out.push_back(e);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (ev.button.which == SDL_TOUCH_MOUSEID) {
                return true;
            }
            int b = MouseButton(ev.button.button);
            if (b < 0) {
                return true;
            }
            e.type = ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown
                                                    : InputEvent::Type::PointerUp;
            e.pointerId = 0;
            e.button = b;
            e.x = static_cast<float>(ev.button.x) * sx_;
            e.y = static_cast<float>(ev.button.y) * sy_;
            out.push_back(e);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (ev.wheel.which == SDL_TOUCH_MOUSEID) {
                return true;
            }
            // A flipped wheel reports its amounts with the opposite sign, and this turns them
            // back: y = -1 becomes dy = 1.
            float flip = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            e.type = InputEvent::Type::Scroll;
            e.dx = static_cast<float>(ev.wheel.x) * flip;
            e.dy = static_cast<float>(ev.wheel.y) * flip;
            out.push_back(e);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            e.type = ev.type == SDL_FINGERDOWN ? InputEvent::Type::PointerDown
                     : ev.type == SDL_FINGERUP ? InputEvent::Type::PointerUp
                                               : InputEvent::Type::PointerMove;
            e.pointerId = TouchId(static_cast<long long>(ev.tfinger.fingerId));
            // A touch at 0.5 across a drawable 1600 pixels wide lands at x = 800, so the
            // point-to-pixel scale plays no part here.
            e.x = ev.tfinger.x * static_cast<float>(width_);
            e.y = ev.tfinger.y * static_cast<float>(height_);
            out.push_back(e);
            if (ev.type == SDL_FINGERUP) {
                // The slot is freed only after the release event has taken its id; freeing it
                // sooner would lose the finger's identity.
                fingers_[static_cast<std::size_t>(e.pointerId - 1)] = -1;
            }
            return true;
        }
        case SDL_TEXTINPUT:
            e.type = InputEvent::Type::Text;
            e.text = ev.text.text;
            out.push_back(e);
            return true;
        // Composition text is still being edited in the input method; the finished text arrives
        // separately as SDL_TEXTINPUT.
        case SDL_TEXTEDITING:
            e.type = InputEvent::Type::Composition;
            e.text = ev.edit.text;
            out.push_back(e);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (!PadAxis(ev.caxis.axis, e.axis)) {
                return true;
            }
            e.type = InputEvent::Type::GamepadAxisMove;
            // Full deflection, 32767, becomes 1, and 16384 becomes about 0.5. Triggers start at 0,
            // so they run from 0 to 1.
            e.value = static_cast<float>(ev.caxis.value) / 32767.0f;
            if (e.axis == GamepadAxis::LeftY || e.axis == GamepadAxis::RightY) {
                e.value = -e.value;  // SDL's y runs down; the game's runs up
            }
            out.push_back(e);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // The controller's own id is not passed on, so presses from several pads look alike to
            // the receiver.
            if (!PadButton(ev.cbutton.button, e.gamepadButton)) {
                return true;
            }
            e.type = InputEvent::Type::GamepadKey;
            e.down = ev.type == SDL_CONTROLLERBUTTONDOWN;
            out.push_back(e);
            return true;
        default:
            return false;
    }
}

}  // namespace engine
