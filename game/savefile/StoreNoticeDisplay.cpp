/*
 * Collects the preference store's notices each frame into a queue and opens a dialog for the front
 * one when no other is open. Awake settles whether this object is the run's instance; a duplicate
 * takes no notices and shows none. `DialogueInstance` ties the steps together: while it leads to
 * an unclosed dialog, the queue waits.
 */
#include "game/savefile/StoreNoticeDisplay.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PersistentInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/PreferenceStore.h"
#include "game/savefile/StoreNoticeDialogue.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(StoreNoticeDisplay)

void StoreNoticeDisplay::Bind(engine::TypeBuilder<StoreNoticeDisplay>& t) {
    t.Field("Dialogue", &StoreNoticeDisplay::Dialogue)
        .Field("DialogueInstance", &StoreNoticeDisplay::DialogueInstance);
}

void StoreNoticeDisplay::Awake() {
    duplicate_ = !engine::KeepFirstPersistent(*this, Instance);
}

void StoreNoticeDisplay::OnDestroy() {
    // A duplicate is destroyed while the first display lives on, so it must not clear the shared
    // reference.
    if (!duplicate_ && Instance.Get() == this) {
        Instance = nullptr;
    }
}

StoreNoticeDialogue* StoreNoticeDisplay::ShownDialogue() const {
    engine::SceneObject* shown = DialogueInstance.Get();
    if (!shown) {
        return nullptr;
    }
    StoreNoticeDialogue* dialogue = shown->GetComponent<StoreNoticeDialogue>();
    // A closed dialog exists until its pending removal is carried out, so it is treated as gone
    // here and need not hold up the next notice.
    return dialogue && !dialogue->IsClosed() ? dialogue : nullptr;
}

void StoreNoticeDisplay::Update() {
    if (duplicate_) {
        return;
    }
    for (std::string& notice : engine::PreferenceStore::TakeNotices()) {
        waiting_.push_back(std::move(notice));
    }
    // A successful Show makes ShownDialogue non-null and ends the loop. A failed one does not, so
    // with no usable template three waiting notices are all logged and dropped in the same frame.
    while (!waiting_.empty() && !ShownDialogue()) {
        const std::string message = std::move(waiting_.front());
        waiting_.pop_front();
        Show(message);
    }
}

bool StoreNoticeDisplay::Show(const std::string& message) {
    engine::SceneObject* original = Dialogue.Get();
    if (!original) {
        engine::Log::Error("StoreNoticeDisplay on " + Owner().Path() +
                           " has no Dialogue template; the player is not shown: " + message);
        return false;
    }
    engine::SceneObject* copy = engine::World::Current().Instantiate(*original, &Owner());
    copy->SetActive(true);
    StoreNoticeDialogue* dialogue = copy->GetComponent<StoreNoticeDialogue>();
    if (!dialogue) {
        engine::Log::Error("The store notice dialog template " + original->Name() +
                           " has no StoreNoticeDialogue; the player is not shown: " + message);
        engine::World::Current().Destroy(*copy);
        return false;
    }
    // Recorded after the dialog component is found, so a copy that is about to be destroyed never
    // blocks the queue.
    DialogueInstance = copy->Handle();
    dialogue->ShowMessage(message);
    return true;
}

}  // namespace game
