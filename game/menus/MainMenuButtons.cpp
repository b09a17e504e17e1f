/*
 * Turns the main menu's button presses into scene switches and calls to the ads dispatcher, and
 * decides on start whether the rate-us panel shows. The handlers that leave for a store scene
 * first write the main menu's name under a key, from which the opened scene finds its way back.
 * The link and ad handlers keep no state here and just forward to AdInitializer. The display count
 * lives in ZEKTApplication rather than in the component, so it carries on when the menu scene is
 * left and loaded again.
 */
#include "game/menus/MainMenuButtons.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/ads/AdInitializer.h"
#include "game/base/SceneNames.h"
#include "game/base/StoredKeys.h"
#include "game/sceneflow/ZEKTApplication.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(MainMenuButtons)

void MainMenuButtons::Bind(engine::TypeBuilder<MainMenuButtons>& t) {
    t.Field("RateusDialogue", &MainMenuButtons::RateusDialogue)
        .Field("Brand", &MainMenuButtons::Brand)
        .Method("StartButtonPressed", &MainMenuButtons::StartButtonPressed)
        .Method("StoreButtonPressed", &MainMenuButtons::StoreButtonPressed)
        .Method("ProductsPurchaseButtonPressed", &MainMenuButtons::ProductsPurchaseButtonPressed)
        .Method("ShowGameCompleteAd", &MainMenuButtons::ShowGameCompleteAd)
        .Method("CloseRateUs", &MainMenuButtons::CloseRateUs)
        .Method("MoreAppsButtonClick", &MainMenuButtons::MoreAppsButtonClick)
        .Method("RateUsButtonClick", &MainMenuButtons::RateUsButtonClick)
        .Method("PrivacyPolicyButtonPress", &MainMenuButtons::PrivacyPolicyButtonPress)
        .Method("FBButtonClick", &MainMenuButtons::FBButtonClick)
        .Method("YoutubeButtonClick", &MainMenuButtons::YoutubeButtonClick)
        .Method("InstagramButtonClick", &MainMenuButtons::InstagramButtonClick)
        .Method("TwitterButtonClick", &MainMenuButtons::TwitterButtonClick)
        .Method("GPlusButtonClick", &MainMenuButtons::GPlusButtonClick)
        .Method("DailyRewardButtonClick", &MainMenuButtons::DailyRewardButtonClick)
        .Method("MoreAppsCBButtonClick", &MainMenuButtons::MoreAppsCBButtonClick);
}

void MainMenuButtons::Start() {
    if (!RateusDialogue.Get()) {
        if (engine::SceneObject* found = engine::World::Current().FindObject("RateUsDialogue")) {
            RateusDialogue = found->Handle();
        }
    }
    // With no brand selected yet, Brand keeps the value it already has. The copy is made once, so
    // a selection that changes later does not reach it.
    if (AdInitializer::SelectedBrand) {
        Brand = *AdInitializer::SelectedBrand;
    }
    // The lookup by name can fail as well, so the panel stays optional from here on. The display
    // count advances even without one.
    engine::SceneObject* panel = RateusDialogue.Get();
    if (panel) {
        panel->SetActive(false);
    }
    // Here c counts the displays before this one: the first reads 0 and shows nothing, the second
    // reads 1 and shows the panel, the third reads 2 and does not, the fourth reads 3 and does.
    // The c > 0 test is needed because 0 % 3 is 0 too.
    const int c = ZEKTApplication::MainMenuDisplayCount;
    if (c > 0 && (c == 1 || c % 3 == 0) && panel) {
        panel->SetActive(true);
    }
    ZEKTApplication::MainMenuDisplayCount = c + 1;
}

void MainMenuButtons::StartButtonPressed() {
    ZEKTApplication::LoadLevel(std::string(SceneNames::LevelSelection));
    AdInitializer::ShowStartButtonPressAdd();
}

void MainMenuButtons::StoreButtonPressed() {
    StoredKeys::Set(StoredKeys::StoreBackScene, SceneNames::MainMenu);
    ZEKTApplication::LoadLevel(std::string(SceneNames::Store));
}

void MainMenuButtons::ProductsPurchaseButtonPressed() {
    // Written before the switch is requested, since ProductSceneHandler::StoreBackPressed reads
    // this key to choose the scene to return to.
    StoredKeys::Set(StoredKeys::ProductBackScene, SceneNames::MainMenu);
    ZEKTApplication::LoadLevel(std::string(SceneNames::ProductPurchase));
}

void MainMenuButtons::ShowGameCompleteAd() {
    AdInitializer::ShowGameCompleteScreenAdd();
}

void MainMenuButtons::CloseRateUs() {
    engine::SetShown(RateusDialogue, false);
}

void MainMenuButtons::MoreAppsButtonClick() {
    AdInitializer::MoreAppsButtonPress();
}
void MainMenuButtons::RateUsButtonClick() {
    AdInitializer::RateUsButtonPress();
}
void MainMenuButtons::PrivacyPolicyButtonPress() {
    AdInitializer::PrivacyPolicyButtonPress();
}
void MainMenuButtons::FBButtonClick() {
    AdInitializer::FBButtonClick();
}
void MainMenuButtons::YoutubeButtonClick() {
    AdInitializer::YoutubeButtonClick();
}
void MainMenuButtons::InstagramButtonClick() {
    AdInitializer::InstagramButtonClick();
}
void MainMenuButtons::TwitterButtonClick() {
    AdInitializer::TwitterButtonClick();
}
void MainMenuButtons::GPlusButtonClick() {
    AdInitializer::GPlusButtonClick();
}
void MainMenuButtons::DailyRewardButtonClick() {
    AdInitializer::DailyRewardButtonClick();
}

}  // namespace game
