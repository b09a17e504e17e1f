#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/ads/AdSchedule.h"
#include "game/ads/AdvertisementEvent.h"
#include "game/ads/AdvertisementEventType.h"
#include "game/ads/AdvertisementType.h"

namespace game {

// The ad schedule reader: reads the schedule once at start-up into memory, answers which
// network should show an ad for a game moment now (skip counts and the random draw), and
// keeps a copy of the last schedule in the persistent data folder. One shared instance per
// process; its first GetInstance() reads the stored schedule, falling back to the project
// copy and then to the built-in schedule. Failures of the start-up steps throw
// AdStartupError, which the ads start-up catches.
class AdvertisementHandler {
public:
    static AdvertisementHandler& GetInstance();
    // Forgets the shared instance (tests); the next GetInstance() constructs and reads again.
    static void DestroyInstance();

    std::string PersistanceStoragePath;        // the persistent data folder
    std::vector<AdvertisementEvent> AdEvents;  // in file order
    std::vector<AdvertisementType> FailureStack;
    std::string ApplicationBrandNameSTR;

    // Reads the packaged schedule (the settings' AdsFile), then tells the dispatcher that the
    // file is loaded. Throws AdStartupError when the text is missing or cannot be read.
    bool LoadAdvertisementSettingsOffline();
    // Reads `data` into the model and then stores it as the stored schedule; a file that
    // cannot be read changes nothing and throws AdStartupError naming `source`.
    void ReadFileFromXMLData(std::string_view data, std::string_view source = "ad schedule");
    // Applies a read schedule to the model, the settings and the dispatcher's icon and
    // dialogue fields, then computes every event's ranges.
    void LoadAdsSettingsFromXMLDocument(const AdSchedule& newXml);
    // Replaces the stored schedule's whole text. The file is written beside and renamed
    // over the old one, so a crash leaves either the old or the new text.
    void ReplaceLocalXMLFileWithFileData(std::string_view serverdata);
    std::string GetAdSettingsPersistanceSotorageLocalFilePath() const;
    std::string GetAdSettingsAssetsFilePath() const;

    // Applies the brands file of the settings for the brand name, then starts the
    // dispatcher's identifier set-up and ad loading.
    void GetBrandDetailOffline(const std::string& BrandSTR);
    // Brand selection: every Brand entry named exactly `brandName` replaces the selected
    // brand's links and SDK key (a later one wins). Throws AdStartupError when the text
    // cannot be read.
    void LoadBrandSettingsFromXMLData(std::string_view data, const std::string& brandName);

    // The first event in file order of that type, or nullptr.
    AdvertisementEvent* GetAdvertisementEventWithType(AdvertisementEventType type);
    AdvertisementType GetAdTypeToShowAtAdEvent(AdvertisementEventType type);
    bool TestExistanceIconAdAtAdEvent(AdvertisementEventType type);
    // Runs the selection once on every event (a diagnostic; it advances skip counters).
    void ShowAllAds();

    static AdvertisementEventType GetAdEventType(std::string_view AdEventName);
    static AdvertisementType GetAdType(std::string_view AdName);
    static const char* GetFileXMLData();

private:
    AdvertisementHandler();
    bool WriteStoredSchedule(std::string_view text);
};

}  // namespace game
