/*
 * Shows a note object and hides it again at a real-time deadline. Show reaches the toast that
 * Awake put into `Current`; its Display fills the label and sets `until_`, which Update checks
 * each frame. A negative `until_` means that nothing is waiting to be hidden.
 */
#include "game/ui/Toast.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(Toast)

void Toast::Bind(engine::TypeBuilder<Toast>& t) {
    t.Field("Note", &Toast::Note)
        .Field("Seconds", &Toast::Seconds)
        .Field("ScreenNews", &Toast::ScreenNews)
        .Method("Display", &Toast::Display);
}

void Toast::Show(const std::string& text) {
    if (Toast* toast = Current.Get()) {
        toast->Display(text);
    }
}

void Toast::Awake() {
    if (ScreenNews) {
        Current = this;
    }
    if (engine::SceneObject* note = Note.Get()) {
        note->SetActive(false);
    }
}

void Toast::OnDestroy() {
    // Another toast may have taken `Current` since, and its entry must stay.
    if (Current.Get() == this) {
        Current = nullptr;
    }
}

void Toast::Display(const std::string& text) {
    engine::SceneObject* note = Note.Get();
    if (note == nullptr) {
        return;
    }
    if (auto* label = note->GetComponentInChildren<engine::Text>(true)) {
        label->text = text;
    }
    note->SetActive(true);
    // A new line during an old one replaces the deadline, so it gets its full time.
    until_ = engine::Time::RealTimeSinceStartup() + Seconds;
}

// Real time: the news goes also while a dialog has slowed the game.
void Toast::Update() {
    if (until_ >= 0.0 && engine::Time::RealTimeSinceStartup() >= until_) {
        until_ = -1.0;
        if (engine::SceneObject* note = Note.Get()) {
            note->SetActive(false);
        }
    }
}

}  // namespace game
