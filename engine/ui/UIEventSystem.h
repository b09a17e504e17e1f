#pragma once

#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectF.h"
#include "engine/ui/UIEnums.h"

namespace engine {

// Keys the UI reacts to: navigation between selectables and text entry.
enum class UIKey {
    Tab,
    Up,
    Down,
    Left,
    Right,
    Enter,
    Escape,
    Backspace,
    Delete,
    Home,
    End,
    SelectAll,
    Copy,
    Cut,
    Paste
};

struct UIKeyEvent {
    UIKey key = UIKey::Enter;
    bool shift = false;
    bool ctrl = false;
};

// What an input field asks of the platform while it is being edited: text input events,
// and on touch devices the on-screen keyboard.
struct TextInputRequest {
    bool active = false;
    bool onScreenKeyboard = false;
    KeyboardType keyboard = KeyboardType::Default;
    bool hideInputLine = false;
    RectF area;        // screen pixels of the field
    std::string text;  // the field's text when the edit began (a soft keyboard starts from it)
};

// Routes pointers, the wheel and keys to widgets, at the start of every frame (before the
// components' updates). For each pointer: the topmost hit widget (see UILayout::Raycast)
// gets enter and exit as the pointer moves over it and its parents, down, up and click
// (when it goes up over the widget that took the press), and drags beyond a small
// threshold; the wheel scrolls what the mouse is over. Each event goes to the hit object
// or its nearest parent with a handler. The selected object gets keys: Tab and the
// arrows move the selection between selectables, Enter submits, Escape cancels; a
// focused input field takes the keys instead.
//
// Pointers come from the input layer and from the injection calls below (tests, scripted
// runs); "over UI" is published to the input layer every frame.
class UIEventSystem : public EngineSystem {
public:
    UIEventSystem();
    ~UIEventSystem() override;
    void BeginFrame() override;
    void SceneReplaced() override;

    // Injected pointers stay as set until changed: id 0 is the mouse, ids from 1 touches.
    static void SetPointer(int id, Vector2 position, bool down);
    // A touch that has lifted and is gone (or the mouse leaving the window).
    static void RemovePointer(int id);
    static void InjectScroll(Vector2 delta);
    static void InjectKey(UIKey key, bool shift = false, bool ctrl = false);
    static void InjectText(const std::string& utf8);
    // Forgets injected pointers, keys, text, hover, presses and the selection.
    static void Reset();

    // This frame's keys and typed text, for the selected object.
    static const std::vector<UIKeyEvent>& FrameKeys();
    static const std::string& FrameText();
    // Text a paste key inserts; the platform's clipboard when installed.
    static void SetClipboard(const std::string& text);
    static const std::string& Clipboard();

    static SceneObject* Selected();
    static void SetSelected(SceneObject* object);
    // What the first navigation key selects when nothing is selected.
    static void SetFirstSelected(SceneObject* object);

    // Whether the pointer (the primary one, for -1) is over a widget that takes hits, or
    // is held after a press that began on one.
    static bool IsPointerOverUI(int pointerId = -1);
    static bool IsPointerDown(int pointerId);
    static float DragThreshold() { return 10.0f; }

    static const TextInputRequest& TextInput();
    static void RequestTextInput(const TextInputRequest& request);
    static void EndTextInput();

    // One step of the event processing (BeginFrame runs it).
    static void Process();
};

}  // namespace engine
