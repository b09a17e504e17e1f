#pragma once

#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"

namespace game {

class StoreNoticeDialogue;

// Tells the player what went wrong with the saved game: takes the preference store's
// notices (a damaged file kept aside and a new store started, a damaged save log kept aside,
// a data folder that cannot be used, a store that could only be read so saving is off,
// progress that cannot be saved) every frame, from the first scene on, and shows each
// sentence in a copy of `Dialogue`, one at a time: the next appears once the player has
// closed the one on screen. With no notices nothing is shown.
//
// One instance lives for the whole run and survives scene loads, and the dialog on screen
// goes under it, so it survives them too; a second instance destroys itself on create.
class StoreNoticeDisplay : public engine::Component {
    CROPLINE_COMPONENT(StoreNoticeDisplay, engine::Component)
public:
    // The dialog template (a StoreNoticeDialogue on its top object) and the shown copy.
    engine::ObjectHandle Dialogue;
    engine::ObjectHandle DialogueInstance;

    // The one display of the run; empty until one is created.
    static inline engine::ComponentRef<StoreNoticeDisplay> Instance;

    // The dialog on screen and not closed yet, if any.
    StoreNoticeDialogue* ShownDialogue() const;
    // Notices taken from the store and waiting behind the one on screen.
    std::size_t WaitingCount() const { return waiting_.size(); }

    static void Bind(engine::TypeBuilder<StoreNoticeDisplay>& t);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Places a copy of the template showing `message`; false when there is no usable
    // template (logged, with the sentence, so it is not lost).
    bool Show(const std::string& message);

    bool duplicate_ = false;
    std::deque<std::string> waiting_;
};

}  // namespace game
