#pragma once

namespace engine::web {

// Text entry in the browser: while a UI field asks for text input, the page's hidden text
// input (web/cropline.js) holds the field's text and the focus, so a phone raises its
// keyboard; what the player types there comes back each frame as backspaces and typed text
// for the field, Enter/Done as Enter. Closing the keyboard (the input losing focus) ends
// the edit, as leaving the field does.
class BrowserTextEntry {
public:
    // Once a frame, before the events: starts or stops the page's text entry to match the
    // request and hands its edits to the UI.
    static void Frame();
    // Whether a tap ending at this screen point (pixels) lands on an input field that will
    // take the edit: the topmost widget there, or the nearest parent that handles taps, is
    // an active, interactable input field. The page asks this from within the touch's own
    // event (cropline_text_field_at), where iOS Safari lets it raise the keyboard.
    static bool FieldAt(float x, float y);
};

}  // namespace engine::web
