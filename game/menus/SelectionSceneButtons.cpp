/*
 * Prepares a level selection screen and carries the player's choice to the gameplay scene. Start
 * picks one style parent, collects its children as level buttons, and locks or unlocks each by its
 * position against the stored count. A level press is kept in sLevelNo until the next button
 * writes it to "SelectedLevel", so leaving by another button stores no choice. The store and
 * products buttons write their way back before they ask for the switch.
 */
#include "game/menus/SelectionSceneButtons.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "game/base/SceneNames.h"
#include "game/base/StoredKeys.h"
#include "game/economy/ZEKTGameplaySettings.h"
#include "game/menus/LevelSelectionButton.h"
#include "game/sceneflow/ZEKTApplication.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(SelectionSceneButtons)

void SelectionSceneButtons::Bind(engine::TypeBuilder<SelectionSceneButtons>& t) {
    using S = SelectionSceneButtons;
    t.Field("LevelButtonStyleParents", &S::LevelButtonStyleParents)
        .Field("SelectedLevelButtonStyle", &S::SelectedLevelButtonStyle)
        .Field("LevelButtonsParent", &S::LevelButtonsParent)
        .Field("LevelButtons", &S::LevelButtons)
        .Field("TotalLevels", &S::TotalLevels)
        .Field("UnlockedLevelsCount", &S::UnlockedLevelsCount)
        .Field("sLevelNo", &S::sLevelNo)
        .Field("NotUsed", &S::NotUsed)
        .Method("LevelDidSelected", &S::LevelDidSelected)
        .Method("NextButtonPressed", &S::NextButtonPressed)
        .Method("StoreButtonPressed", &S::StoreButtonPressed)
        .Method("ProductsPurchaseButtonPressed", &S::ProductsPurchaseButtonPressed)
        .Method("BackButtonPress", &S::BackButtonPress);
}

void SelectionSceneButtons::Start() {
    // The gameplay settings decide the style, so a value bound to this field in the scene is
    // overwritten.
    SelectedLevelButtonStyle = ZEKTGameplaySettings::getButtonsTypeInLevelSelectionIndex();
    bool anyParent = false;
    for (const engine::ObjectHandle& parent : LevelButtonStyleParents) {
        anyParent = anyParent || parent.Get() != nullptr;
    }
    // When no style parent resolves to an object, Start ends here, before it reads or writes a
    // stored key.
    NotUsed = !anyParent;
    if (NotUsed) {
        return;
    }
    // Every style is hidden first, so that just the chosen one is visible whichever were left
    // active in the scene.
    for (const engine::ObjectHandle& parent : LevelButtonStyleParents) {
        engine::SetShown(parent, false);
    }
    // The index comes from the settings and may not fit this scene's list. With 3 parents, 0 to 2
    // are accepted; -1 or 3 gives an empty handle, and Start then returns with all styles hidden.
    const bool styleExists =
        SelectedLevelButtonStyle >= 0 &&
        SelectedLevelButtonStyle < static_cast<std::int32_t>(LevelButtonStyleParents.size());
    LevelButtonsParent =
        styleExists ? LevelButtonStyleParents[static_cast<std::size_t>(SelectedLevelButtonStyle)]
                    : engine::ObjectHandle{};
    engine::SceneObject* buttonsParent = LevelButtonsParent.Get();
    if (!buttonsParent) {
        return;
    }
    buttonsParent->SetActive(true);
    TotalLevels = StoredKeys::Get(StoredKeys::TotalLevels);
    UnlockedLevelsCount = StoredKeys::Get(StoredKeys::UnlockedLevelsCount);
    // A stored 0 also stands for a key never written. Raising it to 1 keeps the first level open,
    // and storing it lets other readers of the key see the same count.
    if (UnlockedLevelsCount == 0) {
        UnlockedLevelsCount = 1;
        StoredKeys::Set(StoredKeys::UnlockedLevelsCount, 1);
    }
    // The list is rebuilt from the parent's children, so their order in the scene decides the
    // level numbers, starting at 0.
    LevelButtons.clear();
    for (const auto& child : buttonsParent->Children()) {
        LevelButtons.push_back(child->Handle());
    }
    // The loop stops at the smaller of the two counts: with 10 levels and 12 buttons, the last two
    // keep the state they have in the scene. With 3 levels unlocked, buttons 0, 1 and 2 open and
    // the rest up to the limit are locked.
    for (std::int32_t j = 0; j < TotalLevels && j < static_cast<std::int32_t>(LevelButtons.size());
         ++j) {
        engine::SceneObject* button = LevelButtons[static_cast<std::size_t>(j)].Get();
        auto* level = button ? button->GetComponent<LevelSelectionButton>() : nullptr;
        if (!level) {
            // A child without a LevelSelectionButton is passed over but still uses up its number,
            // so the buttons after it do not shift.
            continue;
        }
        if (j < UnlockedLevelsCount) {
            level->UnlockButton();
        } else {
            level->LockButton();
        }
    }
}

void SelectionSceneButtons::LevelDidSelected(int no) {
    sLevelNo = no;
}

// Without a level press beforehand, the value sLevelNo started with is stored, 0 by default, which
// is the first level.
void SelectionSceneButtons::NextButtonPressed() {
    StoredKeys::Set(StoredKeys::SelectedLevel, sLevelNo);
    ZEKTApplication::LoadLevel(std::string(SceneNames::Gameplay));
}

void SelectionSceneButtons::StoreButtonPressed() {
    // The store's back button returns to the scene that hosts this screen. The framework
    // screen lives in a scene of its own beside the farm's "LevelSelection", and sending the
    // player to the farm's selection from the bonus levels' store would be the wrong screen.
    std::string here = engine::SceneManager::ActiveSceneName();
    if (here.empty()) {
        here = std::string(SceneNames::LevelSelection);
    }
    StoredKeys::Set(StoredKeys::StoreBackScene, here);
    ZEKTApplication::LoadLevel(std::string(SceneNames::Store));
}

void SelectionSceneButtons::ProductsPurchaseButtonPressed() {
    StoredKeys::Set(StoredKeys::ProductBackScene, SceneNames::MainMenu);
    ZEKTApplication::LoadLevel(std::string(SceneNames::ProductPurchase));
}

void SelectionSceneButtons::BackButtonPress() {
    ZEKTApplication::LoadLevel(std::string(SceneNames::MainMenu));
}

}  // namespace game
