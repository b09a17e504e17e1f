/*
 * Walks the list in order on each late update, leaves the first dialogue that is open or held in
 * front and hides the open ones after it. A handle in held_ tells a dialogue that is waiting from
 * one that has closed. With A and B both open, B is held; once A closes, the next pass finds B
 * first and shows it.
 */
#include "game/menus/DialogueSequence.h"

#include "engine/core/SceneObject.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(DialogueSequence)

void DialogueSequence::Bind(engine::TypeBuilder<DialogueSequence>& t) {
    t.Field("Dialogues", &DialogueSequence::Dialogues);
}

engine::SceneObject* DialogueSequence::Current() const {
    return current_.Get();
}

void DialogueSequence::LateUpdate() {
    held_.resize(Dialogues.size());
    bool frontTaken = false;
    engine::SceneObject* front = nullptr;
    for (std::size_t i = 0; i < Dialogues.size(); ++i) {
        engine::SceneObject* held = held_[i].Get();
        // An object about to be destroyed can still be reached but counts as closed, so the next
        // dialogue need not wait for it.
        if (held != nullptr && held->IsDestroyPending()) {
            held = nullptr;
        }
        engine::SceneObject* open = engine::SceneObject::Find(Dialogues[i]);
        if (open != nullptr && open->IsDestroyPending()) {
            open = nullptr;
        }
        engine::SceneObject* wanted = held != nullptr ? held : open;
        if (wanted == nullptr) {
            held_[i] = {};
            continue;
        }
        if (!frontTaken) {
            frontTaken = true;
            front = wanted;
            if (held != nullptr) {
                // Emptying the slot makes this an ordinary open dialogue again. If the handle
                // stayed, a dialogue closed by hiding would be activated again on the next pass.
                held_[i] = {};
                held->SetActive(true);
            }
            continue;
        }
        if (open != nullptr && held == nullptr) {
            held_[i] = open->Handle();
            open->SetActive(false);
        }
    }
    current_ = front != nullptr ? front->Handle() : engine::ObjectHandle{};
}

}  // namespace game
