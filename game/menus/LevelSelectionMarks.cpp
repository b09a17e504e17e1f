/*
 * Adds badges, a shake and a note to the level grid without storing any lock state. Start hooks a
 * listener onto each level's button, LevelPressed answers taps on locked levels, and LateUpdate
 * brings the badges up to date and hides the note when its time is over. All of them ask Locked,
 * which reads the overlay afresh on each call, so a change in the grid shows without any notice to
 * this class.
 */
#include "game/menus/LevelSelectionMarks.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(LevelSelectionMarks)

void LevelSelectionMarks::Bind(engine::TypeBuilder<LevelSelectionMarks>& t) {
    t.Field("Levels", &LevelSelectionMarks::Levels)
        .Field("Note", &LevelSelectionMarks::Note)
        .Field("NoteSeconds", &LevelSelectionMarks::NoteSeconds)
        .Method("LevelPressed", &LevelSelectionMarks::LevelPressed);
}

// An index past the end, an empty entry or a level with fewer than two children counts as not
// locked.
bool LevelSelectionMarks::Locked(std::size_t index) const {
    engine::SceneObject* level = index < Levels.size() ? Levels[index].Get() : nullptr;
    if (level == nullptr || level->Children().size() < 2) {
        return false;
    }
    return level->Children()[1]->ActiveSelf();
}

// Goes through the whole list rather than stopping at the first locked level, so a gap does not
// end the search. Gives -1 when the list is empty or every level is locked.
int LevelSelectionMarks::HighestOpen() const {
    int highest = -1;
    for (std::size_t i = 0; i < Levels.size(); ++i) {
        if (!Locked(i)) {
            highest = static_cast<int>(i);
        }
    }
    return highest;
}

void LevelSelectionMarks::Start() {
    engine::ComponentRef<LevelSelectionMarks> self(this);
    for (std::size_t i = 0; i < Levels.size(); ++i) {
        engine::SceneObject* level = Levels[i].Get();
        auto* button = level != nullptr ? level->GetComponent<engine::Button>() : nullptr;
        if (button != nullptr) {
            const int index = static_cast<int>(i);
            // The listener holds a component reference instead of `this`, so a press after this
            // component is gone does nothing.
            button->onClick.AddListener([self, index] {
                if (LevelSelectionMarks* marks = self.Get()) {
                    marks->LevelPressed(index);
                }
            });
        }
    }
    if (engine::Text* note = Note.Get()) {
        note->Owner().SetActive(false);
    }
}

void LevelSelectionMarks::LevelPressed(int index) {
    if (index < 0 || !Locked(static_cast<std::size_t>(index))) {
        return;
    }
    // Locked returned true, so the index is in range and the level exists; that is why the pointer
    // is used below without a check.
    engine::SceneObject* level = Levels[static_cast<std::size_t>(index)].Get();
    engine::TweenOptions shake;
    shake.time = 0.4f;
    shake.ignoreTimeScale = true;
    engine::Tween::PunchRotation(*level, {0, 0, 8}, shake);
    if (engine::Text* note = Note.Get()) {
        // With levels 0 to 2 open, HighestOpen is 2 and the opener is 3, so a tap on index 5 reads
        // "Level 6 is locked: finish level 3 first".
        const int opener = HighestOpen() + 1;  // 1-based: the level whose end opens the next
        note->text = "Level " + std::to_string(index + 1) + " is locked: finish level " +
                     std::to_string(opener) + " first";
        note->Owner().SetActive(true);
        // Another press on a locked level starts the time anew.
        noteUntil_ = engine::Time::RealTimeSinceStartup() + NoteSeconds;
    }
}

void LevelSelectionMarks::LateUpdate() {
    const int highest = HighestOpen();
    for (std::size_t i = 0; i < Levels.size(); ++i) {
        engine::SceneObject* level = Levels[i].Get();
        engine::SceneObject* done = level != nullptr ? level->FindChild("Done") : nullptr;
        // With levels 0 to 2 open, 0 and 1 carry the badge; the highest open level does not.
        const bool finished = !Locked(i) && static_cast<int>(i) < highest;
        if (done != nullptr && done->ActiveSelf() != finished) {
            done->SetActive(finished);
        }
    }
    // A negative time means that no note is waiting to be hidden.
    if (noteUntil_ >= 0.0 && engine::Time::RealTimeSinceStartup() >= noteUntil_) {
        noteUntil_ = -1.0;
        if (engine::Text* note = Note.Get()) {
            note->Owner().SetActive(false);
        }
    }
}

}  // namespace game
