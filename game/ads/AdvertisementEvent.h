#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/ads/AdvertisementEventType.h"
#include "game/ads/AdvertisementInfo.h"

namespace game {

// One event of the ad schedule: the networks that may serve it, with weights, and how many
// requests to skip between two that go to the draw.
class AdvertisementEvent {
public:
    // Returns a whole number r with 0 <= r < maximum (maximum > 0).
    using Draw = std::function<int(int maximum)>;

    std::string RawName;  // the event word as written
    AdvertisementEventType DefinedName = AdvertisementEventType::Default;
    std::vector<AdvertisementInfo> Advertisements;  // in file order
    std::int32_t MaximumPercentage = 0;             // end of the last entry's range
    std::int32_t SkipCount = 0;                     // 0: never skip

    // Gives each entry its range: a running sum of the percentages in file order.
    void RefreshAdvertisementRandomRangeLimits();
    bool TestExistenceOfAdvertisement(AdvertisementType type) const;

    // The network for this request, or NONE. With a skip count k the first k requests of
    // this event type return NONE and the next one goes to the draw (the counter is stored
    // under "<event type>SkipCount"); a draw landing on an IconAd entry draws again. When
    // only IconAd entries can be drawn the answer is NONE, so the selection always ends.
    AdvertisementType GetRandomAdTypeShownThisTime();
    AdvertisementType GetRandomAdTypeShownThisTime(const Draw& draw);

private:
    bool OnlyIconAdsCanBeDrawn() const;
};

}  // namespace game
