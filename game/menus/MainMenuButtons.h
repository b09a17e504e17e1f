#pragma once

#include "engine/core/Component.h"
#include "game/appservices/ApplicationBrand.h"

namespace game {

// The framework main menu's buttons: start, store and products (remembering the way back),
// the app and social links of the selected brand, the daily reward, and the rate-us panel,
// which shows on the 2nd, 4th, 7th, 10th... display of the main menu in a run.
class MainMenuButtons : public engine::Component {
    CROPLINE_COMPONENT(MainMenuButtons, engine::Component)
public:
    // The rate-us panel; looked up by the object name "RateUsDialogue" when not set.
    engine::ObjectHandle RateusDialogue;
    // The dispatcher's selected brand, copied on start.
    ApplicationBrand Brand;

    void StartButtonPressed();
    void StoreButtonPressed();
    void ProductsPurchaseButtonPressed();
    void ShowGameCompleteAd();
    void CloseRateUs();
    void MoreAppsButtonClick();
    void RateUsButtonClick();
    void PrivacyPolicyButtonPress();
    void FBButtonClick();
    void YoutubeButtonClick();
    void InstagramButtonClick();
    void TwitterButtonClick();
    void GPlusButtonClick();
    void DailyRewardButtonClick();
    void MoreAppsCBButtonClick() {}

    static void Bind(engine::TypeBuilder<MainMenuButtons>& t);

protected:
    void Start() override;
};

}  // namespace game
