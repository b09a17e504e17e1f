/*
 * Runs a level selection screen whose buttons follow a fixed child layout: child 0 holds the frame
 * image as its own first child, child 1 is the lock and child 2 the marker of the chosen level.
 * Start loads the chosen level and the lock limit from stored keys, then draws both. A press on an
 * open level stores the choice at once, so NextClick only has to load the gameplay scene.
 */
#include "game/menus/SelectionUI.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/base/MenuObjects.h"
#include "game/base/SceneNames.h"
#include "game/base/StoredKeys.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(SelectionUI)

namespace {

// Accepts a null object and an index past the end, so that calls can be nested and buttons lacking
// some parts are skipped quietly.
engine::SceneObject* ChildAt(engine::SceneObject* object, std::size_t index) {
    return object && index < object->ChildCount() ? object->Child(index) : nullptr;
}

}  // namespace

void SelectionUI::Bind(engine::TypeBuilder<SelectionUI>& t) {
    t.Field("Levels", &SelectionUI::Levels)
        .Field("loading", &SelectionUI::loading)
        .Field("GameSounds", &SelectionUI::GameSounds)
        .Field("LevelNo", &SelectionUI::LevelNo)
        .Field("lockFrom", &SelectionUI::lockFrom)
        .Method("LockedLevels", &SelectionUI::LockedLevels)
        .Method("LevelBPressed", &SelectionUI::LevelBPressed)
        .Method("NextClick", &SelectionUI::NextClick)
        .Method("HomeClick", &SelectionUI::HomeClick);
}

void SelectionUI::Start() {
    // SelectionSceneButtons::Start reads this key to limit how many buttons it sets up.
    StoredKeys::Set(StoredKeys::TotalLevels, kGameLevelCount);
    menu::SetShown(loading, false);
    LevelNo = StoredKeys::Get(StoredKeys::LevelNo);
    lockFrom = StoredKeys::Get(StoredKeys::LockFrom);
    engine::AudioListener::SetVolume(StoredKeys::Get(StoredKeys::GameSounds) != 0 ? 0.0f : 1.0f);
    // Both calls draw from LevelNo and lockFrom, so they must come after those are loaded.
    Highlight();
    LockedLevels();
}

// Repaints every button, not just the new choice, so the previous one loses its marker and frame
// colour. A LevelNo outside the list leaves none marked.
void SelectionUI::Highlight() {
    for (std::size_t i = 0; i < Levels.size(); ++i) {
        engine::SceneObject* button = Levels[i].Get();
        const bool chosen = static_cast<std::int32_t>(i) == LevelNo;
        if (engine::SceneObject* marker = ChildAt(button, 2)) {
            marker->SetActive(chosen);
        }
        if (engine::SceneObject* frame = ChildAt(ChildAt(button, 0), 0)) {
            if (auto* image = frame->GetComponent<engine::Image>()) {
                image->color = chosen ? kChosenFrame : kOtherFrame;
            }
        }
    }
}

void SelectionUI::LockedLevels() {
    for (std::size_t i = 0; i < Levels.size(); ++i) {
        if (engine::SceneObject* lock = ChildAt(Levels[i].Get(), 1)) {
            // lockFrom is the last open index, not the first locked one: with 2, levels 0 to 2 are
            // open and 3 onwards are locked. With 0, the first level is still open.
            lock->SetActive(static_cast<std::int32_t>(i) > lockFrom);
        }
    }
}

void SelectionUI::LevelBPressed(int LNo) {
    if (LNo < 0 || LNo >= static_cast<int>(Levels.size())) {
        return;
    }
    // The visible lock decides, not lockFrom, so LockedLevels must have run before a press counts.
    // A button without a lock child is treated as open.
    engine::SceneObject* lock = ChildAt(Levels[static_cast<std::size_t>(LNo)].Get(), 1);
    if (lock && lock->ActiveSelf()) {
        return;
    }
    LevelNo = LNo;
    StoredKeys::Set(StoredKeys::LevelNo, LNo);
    Highlight();
}

void SelectionUI::NextClick() {
    menu::SetShown(loading, true);
    if (SoundController* sounds = GameSounds.Get()) {
        sounds->PlayClick();
    }
    engine::SceneManager::LoadScene(std::string(SceneNames::GamePlay));
}

void SelectionUI::HomeClick() {
    menu::SetShown(loading, true);
    if (SoundController* sounds = GameSounds.Get()) {
        sounds->PlayClick();
    }
    engine::SceneManager::LoadScene(std::string(SceneNames::MainMenu));
}

}  // namespace game
