/*
 * A test component that asks AdvertisementHandler which ad type it would pick for AtEvent and
 * keeps the answer in AdShowingThisTime. Nothing is displayed by that query, so the settings can
 * be read without an ad request.
 */
#include "game/ZEKTAds/AdvertisementSettingsReadProbe.h"

#include "engine/core/Log.h"
#include "game/ZEKTAds/AdvertisementHandler.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(AdvertisementSettingsReadTest)

void AdvertisementSettingsReadTest::Bind(engine::TypeBuilder<AdvertisementSettingsReadTest>& t) {
    using A = AdvertisementSettingsReadTest;
    t.Field("AtEvent", &A::AtEvent)
        .Field("AdShowingThisTime", &A::AdShowingThisTime)
        .Method("TestAdToShowAtSelectedEvent", &A::TestAdToShowAtSelectedEvent)
        .Method("GetOnlineFileDataButtonClick", &A::GetOnlineFileDataButtonClick)
        .Method("ShowAllAds", &A::ShowAllAds);
}

void AdvertisementSettingsReadTest::Start() {
    Handler = &AdvertisementHandler::GetInstance();
    // Any AtEvent set before Start is replaced here; a different event has to be chosen
    // afterwards.
    AtEvent = AdvertisementEventType::GameComplete;
}

void AdvertisementSettingsReadTest::TestAdToShowAtSelectedEvent() {
    // Covers a call that arrives before Start has filled Handler.
    if (Handler == nullptr) {
        Handler = &AdvertisementHandler::GetInstance();
    }
    AdShowingThisTime = Handler->GetAdTypeToShowAtAdEvent(AtEvent);
}

void AdvertisementSettingsReadTest::GetOnlineFileDataButtonClick() {
    engine::Log::Debug("Get File");
}

}  // namespace game
