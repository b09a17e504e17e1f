#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/ui/Text.h"

namespace game {

// The dialog of one saved-game notice, on the top object of its template: `Body` shows the
// sentence, the heading is fixed in content. Its OK button closes it through the card's hide
// animation and then calls Done, which removes the dialog; the StoreNoticeDisplay that
// placed it then shows the next notice, if any.
class StoreNoticeDialogue : public engine::Component {
    CROPLINE_COMPONENT(StoreNoticeDialogue, engine::Component)
public:
    engine::ComponentRef<engine::Text> Body;

    // Puts the sentence on the dialog; logs a warning when the dialog has no body text.
    void ShowMessage(const std::string& message);
    // The player closed the dialog: removes it at the end of the frame.
    void Done();
    // True once Done was called (or the dialog is otherwise on its way out).
    bool IsClosed() const;

    static void Bind(engine::TypeBuilder<StoreNoticeDialogue>& t);
};

}  // namespace game
