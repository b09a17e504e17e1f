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
};

}  // namespace engine::web
