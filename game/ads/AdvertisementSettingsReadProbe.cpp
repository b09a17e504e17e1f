/*
 * Lets a scene ask the shared AdvertisementHandler which network the selected event gets, and
 * keeps the answer in a bound field. The handler is fetched on Start, or by the first query if
 * that comes earlier.
 */
#include "game/ads/AdvertisementSettingsReadProbe.h"

#include "engine/core/Log.h"
#include "game/ads/AdvertisementHandler.h"

namespace game {

CROPLINE_REGISTER_COMPONENT_AS(AdvertisementSettingsReadProbe, "AdvertisementSettingsReadTest")

void AdvertisementSettingsReadProbe::Bind(engine::TypeBuilder<AdvertisementSettingsReadProbe>& t) {
    using A = AdvertisementSettingsReadProbe;
    t.Field("AtEvent", &A::AtEvent)
        .Field("AdShowingThisTime", &A::AdShowingThisTime)
        .Method("TestAdToShowAtSelectedEvent", &A::TestAdToShowAtSelectedEvent)
        .Method("GetOnlineFileDataButtonClick", &A::GetOnlineFileDataButtonClick)
        .Method("ShowAllAds", &A::ShowAllAds);
}

void AdvertisementSettingsReadProbe::Start() {
    Handler = &AdvertisementHandler::GetInstance();
    // Overwrites any value the bound field held before Start, so another event has to be chosen
    // after this has run.
    AtEvent = AdvertisementEventType::GameComplete;
}

void AdvertisementSettingsReadProbe::TestAdToShowAtSelectedEvent() {
    if (Handler == nullptr) {
        Handler = &AdvertisementHandler::GetInstance();
    }
    AdShowingThisTime = Handler->GetAdTypeToShowAtAdEvent(AtEvent);
}

void AdvertisementSettingsReadProbe::GetOnlineFileDataButtonClick() {
    engine::Log::Debug("Get File");
}

}  // namespace game
