#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

// The framework's level selection screen. Its buttons sit under one of several style
// parents (simple, scrollable, extra layouts), picked by the gameplay settings; the parent
// holds one button per level, each with a LevelSelectionButton. Levels below the stored
// "UnlockedLevelsCount" (at least 1; a fresh install stores 1) are open.
class SelectionSceneButtons : public engine::Component {
    CROPLINE_COMPONENT(SelectionSceneButtons, engine::Component)
public:
    std::vector<engine::ObjectHandle> LevelButtonStyleParents;
    std::int32_t SelectedLevelButtonStyle = 0;
    engine::ObjectHandle LevelButtonsParent;
    std::vector<engine::ObjectHandle> LevelButtons;
    std::int32_t TotalLevels = 10;
    std::int32_t UnlockedLevelsCount = 0;
    std::int32_t sLevelNo = 0;
    bool NotUsed = false;  // no style parent is set: the screen does nothing

    void LevelDidSelected(int no);
    // Stores the chosen level as "SelectedLevel" and plays it ("Gameplay" through the
    // loading scene).
    void NextButtonPressed();
    // "StoreBackScene" := the scene that hosts this screen ("LevelSelection" when no scene
    // is active), then "Store" through the loading scene.
    void StoreButtonPressed();
    // "ProductBackScene" := "MainMenu", then "ProductPurchase" through the loading scene.
    void ProductsPurchaseButtonPressed();
    // "MainMenu" through the loading scene.
    void BackButtonPress();

    static void Bind(engine::TypeBuilder<SelectionSceneButtons>& t);

protected:
    void Start() override;
};

}  // namespace game
