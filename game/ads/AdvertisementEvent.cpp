/*
 * Picks an ad network for one event by weighted draw. RefreshAdvertisementRandomRangeLimits must
 * run after the entries change, because the selection compares its random number with the ranges
 * stored there. The skip counter lives in StoredKeys rather than in the object, so a selection has
 * a lasting side effect even when it answers NONE.
 */
#include "game/ads/AdvertisementEvent.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/ads/AdText.h"
#include "game/base/StoredKeys.h"

namespace game {
namespace {

// A draw that lands on an IconAd entry draws again; the odds of this many in a row with a
// non-icon entry that can be drawn are nil, so the bound only guards against a broken draw.
constexpr int kMaximumDraws = 1000;

}  // namespace

// Ranges are half-open and touch: percentages 50, 30 and 20 give [0,50), [50,80) and [80,100),
// with MaximumPercentage 100. An entry of 0 percent gets an empty range and cannot be drawn. The
// sum need not be 100.
void AdvertisementEvent::RefreshAdvertisementRandomRangeLimits() {
    std::int64_t sum = 0;
    for (AdvertisementInfo& info : Advertisements) {
        info.RandomRangeStart = static_cast<std::int32_t>(sum);
        // Percentages are never negative; a sum past the 32-bit range stays at its end.
        sum =
            std::min<std::int64_t>(sum + info.Percentage, std::numeric_limits<std::int32_t>::max());
        info.RandomRangeEnd = static_cast<std::int32_t>(sum);
    }
    MaximumPercentage = Advertisements.empty() ? 0 : Advertisements.back().RandomRangeEnd;
}

bool AdvertisementEvent::TestExistenceOfAdvertisement(AdvertisementType type) const {
    for (const AdvertisementInfo& info : Advertisements) {
        if (info.Type == type) {
            return true;
        }
    }
    return false;
}

// Entries with an empty range are ignored; if every range is empty the answer is false.
bool AdvertisementEvent::OnlyIconAdsCanBeDrawn() const {
    bool iconCanBeDrawn = false;
    for (const AdvertisementInfo& info : Advertisements) {
        if (info.RandomRangeEnd > info.RandomRangeStart) {
            if (info.Type != AdvertisementType::IconAd) {
                return false;
            }
            iconCanBeDrawn = true;
        }
    }
    return iconCanBeDrawn;
}

AdvertisementType AdvertisementEvent::GetRandomAdTypeShownThisTime() {
    return GetRandomAdTypeShownThisTime(
        [](int maximum) { return engine::Random::Range(0, maximum); });
}

AdvertisementType AdvertisementEvent::GetRandomAdTypeShownThisTime(const Draw& draw) {
    for (int attempt = 0; attempt < kMaximumDraws; ++attempt) {
        if (SkipCount != 0) {
            const ComposedIntKey key =
                StoredKeys::AdSkipCount(AdvertisementEventTypeName(DefinedName));
            // Widened to 64 bits so that adding one to the largest stored value cannot overflow.
            // With SkipCount 2 and a stored 0, two requests store 1 and 2 and return NONE; the
            // third reaches 3, resets the counter to 0 and goes on to the draw.
            const std::int64_t n = static_cast<std::int64_t>(StoredKeys::Get(key)) + 1;
            if (n > SkipCount) {
                engine::Log::Debug("Have To Skip Ad " + std::to_string(SkipCount) + " Times");
                StoredKeys::Set(key, 0);
            } else {
                StoredKeys::Set(key, static_cast<std::int32_t>(n));
                return AdvertisementType::NONE;
            }
        }
        // Draw requires a positive maximum; with a maximum of 0 the refreshed ranges are all
        // empty, so r = 0 matches none.
        const int r = MaximumPercentage > 0 ? draw(MaximumPercentage) : 0;
        const bool singleIcon =
            Advertisements.size() == 1 && Advertisements.front().Type == AdvertisementType::IconAd;
        // singleIcon catches a lone IconAd entry of 0 percent, whose empty range
        // OnlyIconAdsCanBeDrawn ignores.
        if (singleIcon || OnlyIconAdsCanBeDrawn()) {
            engine::Log::Debug("Selection Screen None");
            return AdvertisementType::NONE;
        }
        bool drawAgain = false;
        for (const AdvertisementInfo& info : Advertisements) {
            engine::Log::Debug(std::string("Advertisement ") + AdvertisementTypeName(info.Type));
            if (info.RandomRangeStart <= r && r < info.RandomRangeEnd) {
                if (info.Type == AdvertisementType::IconAd) {
                    engine::Log::Debug("Was Selection Icon Ad, Looping Again");
                    drawAgain = true;
                    break;
                }
                engine::Log::Debug("Random Number Was " + std::to_string(r) +
                                   " And Generating Ad " + AdvertisementTypeName(info.Type));
                return info.Type;
            }
        }
        if (!drawAgain) {
            return AdvertisementType::NONE;
        }
    }
    return AdvertisementType::NONE;
}

}  // namespace game
