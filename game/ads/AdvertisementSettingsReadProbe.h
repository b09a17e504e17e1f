#pragma once

#include "engine/core/Component.h"
#include "game/ads/AdvertisementEventType.h"
#include "game/ads/AdvertisementType.h"

namespace game {

class AdvertisementHandler;

// The schedule test of the ad test scene: asks the schedule reader which network the chosen
// event would draw now. The answer is a real selection: it advances the event's skip
// counter.
class AdvertisementSettingsReadProbe : public engine::Component {
    CROPLINE_COMPONENT(AdvertisementSettingsReadProbe, engine::Component)
public:
    AdvertisementHandler* Handler = nullptr;  // the schedule reader, set on start
    AdvertisementEventType AtEvent = AdvertisementEventType::GameComplete;
    AdvertisementType AdShowingThisTime = AdvertisementType::NONE;  // the last answer

    void TestAdToShowAtSelectedEvent();
    void GetOnlineFileDataButtonClick();  // writes "Get File"; nothing is fetched
    void ShowAllAds() {}

    static void Bind(engine::TypeBuilder<AdvertisementSettingsReadProbe>& t);

protected:
    void Start() override;
};

}  // namespace game
