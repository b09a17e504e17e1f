#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/ads/AdvertisementEvent.h"
#include "game/ads/AdvertisementType.h"
#include "game/ads/IconAd.h"
#include "game/appservices/ZEKTSettings.h"

namespace game {

// One ad schedule as read from its XML, before anything is applied. Sections the document
// lacks are empty here, so that applying the schedule leaves the values of an earlier read
// in place (except events, failure stack and brand name, which every read replaces).
struct AdSchedule {
    // One child of the AdvertisementIcons section, in document order.
    struct IconsStep {
        bool isDelay = false;   // a DelayPerAd element; else an Icons element
        std::string delayText;  // DelayPerAd: its Value as written
        float delay = 0.0f;
        std::vector<IconAd> icons;  // Icons: the list that replaces the earlier one
    };
    // An identifier the schedule gives for a setting (present and not empty).
    struct Identifier {
        std::string ZEKTSettings::*setting = nullptr;
        std::string value;
    };
    struct UpdateDialogue {
        std::string Text;
        int SkipCount = 0;
        float LiveVersion = 0.0f;
    };
    struct InformationDialogue {
        std::string Heading;
        std::string Text;
        float InformationVersion = 0.0f;
    };
    struct PrivacyDialogue {
        std::string Text;
        std::string PrivacyURL;
    };

    std::string brandName;
    std::optional<float> adShowDelay;  // when the schedule gives one that is not empty

    bool hasIcons = false;
    std::vector<IconsStep> iconSteps;

    std::vector<AdvertisementEvent> events;  // ranges not yet computed
    // Per event: why its skip count is 0 (absent or not a number), or empty.
    std::vector<std::string> skipCountNotes;

    std::vector<AdvertisementType> failureStack = DefaultFailureStack();
    bool failureStackFromFile = false;

    bool hasIdentifiers = false;
    std::vector<Identifier> identifiers;

    bool hasUpdateDialogue = false;                // an UpdateVersionDialogue exists
    std::optional<UpdateDialogue> updateDialogue;  // the last one has a LiveVersion
    std::optional<InformationDialogue> informationDialogue;
    std::optional<PrivacyDialogue> privacyDialogue;

    static std::vector<AdvertisementType> DefaultFailureStack() {
        return {AdvertisementType::Vungle, AdvertisementType::UnityAd, AdvertisementType::AppLovin,
                AdvertisementType::AdColony, AdvertisementType::Admob};
    }
};

}  // namespace game
