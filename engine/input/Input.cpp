#include "engine/input/Input.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

struct ButtonState {
    bool device = false;
    bool virtualDown = false;
    bool wasDown = false;  // at the end of the previous frame
    bool Down() const { return device || virtualDown; }
};

struct InputState {
    std::map<std::string, float, std::less<>> deviceAxes;
    std::map<std::string, float, std::less<>> virtualAxes;
    std::map<std::string, ButtonState, std::less<>> buttons;
};

InputState& State() {
    static InputState s;
    return s;
}

float Lookup(const std::map<std::string, float, std::less<>>& m, std::string_view name) {
    auto it = m.find(name);
    return it == m.end() ? 0.0f : it->second;
}

ButtonState& Button(std::string_view name) {
    auto& buttons = State().buttons;
    auto it = buttons.find(name);
    if (it == buttons.end()) {
        it = buttons.emplace(std::string(name), ButtonState{}).first;
    }
    return it->second;
}

}  // namespace

float Input::GetAxisRaw(std::string_view name) {
    float v = Lookup(State().deviceAxes, name) + Lookup(State().virtualAxes, name);
    return std::clamp(v, -1.0f, 1.0f);
}

float Input::GetAxis(std::string_view name) {
    return GetAxisRaw(name);
}

bool Input::GetButton(std::string_view name) {
    return Button(name).Down();
}
bool Input::GetButtonDown(std::string_view name) {
    const ButtonState& b = Button(name);
    return b.Down() && !b.wasDown;
}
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
void Input::SetDeviceAxis(std::string_view name, float value) {
    State().deviceAxes[std::string(name)] = value;
}
void Input::SetDeviceButton(std::string_view name, bool down) {
    Button(name).device = down;
}

void Input::EndFrame() {
    for (auto& [name, b] : State().buttons) {
        b.wasDown = b.Down();
    }
}

void Input::Reset() {
    State() = InputState{};
}

}  // namespace engine
