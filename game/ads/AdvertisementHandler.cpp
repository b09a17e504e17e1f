/*
 * Loads the ad schedule, spreads its contents over the event model, ZEKTSettings and
 * AdInitializer's static fields, and answers which network an event should use. Construction
 * applies a stored or project schedule; LoadAdvertisementSettingsOffline then applies the packaged
 * one over it, stores its text and notifies AdInitializer. GetBrandDetailOffline applies the
 * brand's links before it starts ad loading. Later requests find their event in AdEvents and leave
 * the choice to that event.
 */
#include "game/ads/AdvertisementHandler.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/DataFolders.h"
#include "engine/io/FileReader.h"
#include "game/ads/AdInitializer.h"
#include "game/ads/AdScheduleReader.h"
#include "game/ads/AdStartupError.h"
#include "game/ads/AdText.h"
#include "game/ads/BrandsFileReader.h"
#include "game/appservices/ZEKTSettings.h"

namespace game {
namespace {

using engine::Log;

// A function-local static is built on first use, so the owner does not depend on the
// initialisation order of other globals.
std::unique_ptr<AdvertisementHandler>& Shared() {
    static std::unique_ptr<AdvertisementHandler> shared;
    return shared;
}

// A schedule file read whole and accepted by the reader; nothing when either fails (the
// reason goes to the log as a warning, ahead of the fallback's own error line).
std::optional<std::pair<std::string, AdSchedule>> ReadScheduleFile(const std::string& path) {
    std::string text;
    std::string why;
    if (!engine::FileReader::Read(path, engine::FileReader::Kind::Schedule, text, why)) {
        // A missing file is the usual first start; anything else is worth a line.
        if (why != engine::FileReader::kNoSuchFile) {
            Log::Warning("Ad schedule " + path + " cannot be read: " + why);
        }
        return std::nullopt;
    }
    AdScheduleReadResult read = ReadAdSchedule(text);
    if (!read.schedule) {
        Log::Warning("Ad schedule " + path + " cannot be read: " + read.error);
        return std::nullopt;
    }
    // The raw text travels with the parsed schedule so that the project copy can be stored exactly
    // as it was read.
    return std::make_pair(std::move(text), std::move(*read.schedule));
}

}  // namespace

AdvertisementHandler& AdvertisementHandler::GetInstance() {
    std::unique_ptr<AdvertisementHandler>& shared = Shared();
    if (!shared) {
        Log::Debug("Creating Ads Handler Instance");
        // The constructor runs before shared is set, so nothing it calls may use GetInstance():
        // that would find no instance and start building another.
        shared.reset(new AdvertisementHandler());
    }
    return *shared;
}

// References from GetInstance() and event pointers taken from the instance dangle after this. The
// stored schedule file is left in place.
void AdvertisementHandler::DestroyInstance() {
    Shared().reset();
}

AdvertisementHandler::AdvertisementHandler() {
    Log::Debug("Advertisement Handler Constructor");
    PersistanceStoragePath = engine::DataFolders::UserDataDir().string();
    // An empty document, unless a file below can be read.
    AdSchedule document;

    // The path is built from PersistanceStoragePath, which must therefore be set before this call.
    const std::string stored = GetAdSettingsPersistanceSotorageLocalFilePath();
    Log::Debug("Trying to Read Persistance Storage " + stored);
    if (auto file = ReadScheduleFile(stored)) {
        Log::Debug("Read File Done");
        document = std::move(file->second);
    } else {
        Log::Error("No File Found At Persistance Storage... Trying To Save Assets File To Storage");
        const std::string project = GetAdSettingsAssetsFilePath();
        Log::Debug("Trying to Read " + project);
        if (auto copy = ReadScheduleFile(project)) {
            // Saved so that the next start finds it in the data folder. A failed write is logged
            // inside and does not stop this run from using the copy already in memory.
            WriteStoredSchedule(copy->first);
            Log::Debug("Read File Done");
            document = std::move(copy->second);
        } else {
            Log::Error(
                "No File Found At Assets As Well... Trying To Save Hard Coded XML To Storage");
            // Stored for the next start only; this run reads the empty document.
            ReplaceLocalXMLFileWithFileData(GetFileXMLData());
        }
    }
    Log::Debug("Offline File With Data is :( Still Working");
    LoadAdsSettingsFromXMLDocument(document);
    Log::Debug("Loading Of All Files Done");
}

std::string AdvertisementHandler::GetAdSettingsPersistanceSotorageLocalFilePath() const {
    return PersistanceStoragePath + "/" + ZEKTSettings::getANDROID_PACKAGE() + ".xml";
}

std::string AdvertisementHandler::GetAdSettingsAssetsFilePath() const {
    return engine::ContentPaths::Root().string() + "/ZEKTAds/ManualXML/" +
           ZEKTSettings::getANDROID_PACKAGE() + ".xml";
}

// Failure is reported by exception, so a return value is always true. AdFileDidLoaded comes last:
// if the text is missing or unreadable, the throw skips the notification.
bool AdvertisementHandler::LoadAdvertisementSettingsOffline() {
    Log::Debug("Requesting For Online File");
    const engine::AssetRef<engine::TextAsset>& asset = ZEKTSettings::GetAdsOfflineFile();
    const engine::TextAsset* text = asset.Get();
    if (text == nullptr) {
        throw AdStartupError(
            asset.Name().empty()
                ? std::string("the settings name no packaged ad schedule (AdsFile)")
                : "the packaged ad schedule \"" + asset.Name() + "\" is missing");
    }
    ReadFileFromXMLData(text->text, "packaged ad schedule \"" + asset.Name() + "\"");
    AdInitializer::AdFileDidLoaded();
    return true;
}

// Parsing finishes before anything is touched, so unreadable text leaves both the model and the
// stored file as they were. The text is stored as given, not rebuilt from the model, and the next
// start parses the same input.
void AdvertisementHandler::ReadFileFromXMLData(std::string_view data, std::string_view source) {
    AdScheduleReadResult read = ReadAdSchedule(data);
    if (!read.schedule) {
        throw AdStartupError(std::string(source) + ": " + read.error);
    }
    LoadAdsSettingsFromXMLDocument(*read.schedule);
    ReplaceLocalXMLFileWithFileData(data);
}

// Brand name, events and failure stack are replaced whole. Icons, identifiers, the show delay and
// the dialogue fields change only when the schedule carries them; otherwise values from an earlier
// schedule stay, because no branch here resets them.
void AdvertisementHandler::LoadAdsSettingsFromXMLDocument(const AdSchedule& newXml) {
    ApplicationBrandNameSTR = newXml.brandName;
    Log::Debug("Brand Name " + ApplicationBrandNameSTR);

    if (newXml.hasIcons) {
        Log::Debug("Using Ads From XML");
        // Steps are replayed in file order and each overwrites the last: a delay of 5, icon list A
        // and then icon list B leave DelayPerIconAd at 5 and Icons at B.
        for (const AdSchedule::IconsStep& step : newXml.iconSteps) {
            if (step.isDelay) {
                Log::Debug("Delay " + step.delayText);
                AdInitializer::DelayPerIconAd = step.delay;
                continue;
            }
            AdInitializer::Icons = step.icons;
            for (const IconAd& icon : step.icons) {
                Log::Debug("Icon " + icon.IconURL);
                Log::Debug("URL " + icon.PlayStoreURL);
            }
        }
    }

    AdEvents = newXml.events;
    for (std::size_t i = 0; i < AdEvents.size(); ++i) {
        // Notes are matched to events by index; the size check allows the note list to be shorter
        // than the event list.
        if (i < newXml.skipCountNotes.size() && !newXml.skipCountNotes[i].empty()) {
            Log::Debug(newXml.skipCountNotes[i]);
        }
        Log::Debug("I Am Event Of Name " + AdEvents[i].RawName + " Skip Count " +
                   std::to_string(AdEvents[i].SkipCount));
    }

    FailureStack = newXml.failureStack;
    if (newXml.failureStackFromFile) {
        Log::Debug("Reading Failure Stack From Online File");
    }

    if (newXml.hasIdentifiers) {
        Log::Debug("Using Ads From XML");
        ZEKTSettings& settings = ZEKTSettings::Instance();
        for (const AdSchedule::Identifier& id : newXml.identifiers) {
            // id.setting is a pointer to a ZEKTSettings member, so the reader has already chosen
            // the field and no lookup by name is needed here. If two identifiers point to the same
            // field, the later one wins.
            settings.*id.setting = id.value;
        }
    } else {
        Log::Debug("Using Hard Coded Ads 0");
    }

    if (newXml.adShowDelay) {
        ZEKTSettings::SetAD_SHOW_DELAY(*newXml.adShowDelay);
    }

    // Two separate tests: the flag only controls the log line, while the fields below are written
    // only when a dialogue value is present.
    if (newXml.hasUpdateDialogue) {
        Log::Debug("Using UpdateDialogue From XML");
    }
    if (newXml.updateDialogue) {
        AdInitializer::ShouldShowUpdateDialogue = true;
        AdInitializer::UpdateDialogueText = newXml.updateDialogue->Text;
        AdInitializer::UpdateDialogueSkipCount = newXml.updateDialogue->SkipCount;
        AdInitializer::UpdateDialogueVersion = newXml.updateDialogue->LiveVersion;
    }
    if (newXml.informationDialogue) {
        Log::Debug("Using Information Dialogue From XML");
        AdInitializer::InformationDialogueHeading = newXml.informationDialogue->Heading;
        AdInitializer::InformationDialogueText = newXml.informationDialogue->Text;
        AdInitializer::InformationDialogueVersion = newXml.informationDialogue->InformationVersion;
        AdInitializer::ShouldShowInformationDialogue = true;
    }
    if (newXml.privacyDialogue) {
        Log::Debug("Using Privacy Dialogue From XML");
        AdInitializer::PrivacyDialogueText = newXml.privacyDialogue->Text;
        AdInitializer::PrivacyDialogueURL = newXml.privacyDialogue->PrivacyURL;
        AdInitializer::ShouldShowPrivacyDialogue = true;
    }

    // Works on the member copies, as newXml is const, and must follow the assignment to AdEvents.
    // Without it the events would keep whatever ranges they arrived with, and the selection relies
    // on those.
    for (AdvertisementEvent& event : AdEvents) {
        event.RefreshAdvertisementRandomRangeLimits();
    }

    Log::Debug("Failure Stack Will Be");
    for (AdvertisementType type : FailureStack) {
        Log::Debug(AdvertisementTypeName(type));
    }
}

bool AdvertisementHandler::WriteStoredSchedule(std::string_view text) {
    namespace fs = std::filesystem;
    const fs::path target = GetAdSettingsPersistanceSotorageLocalFilePath();
    // Kept in the same folder as the target so that the rename does not have to cross file
    // systems.
    const fs::path temporary = target.string() + ".new";
    std::error_code ec;
    {
        // Binary mode keeps the bytes unchanged, with no newline translation. Truncation discards
        // a leftover temporary file from an interrupted write.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Pushes buffered bytes out now, so that a full disk, for example, shows in the stream
        // state before the old schedule is replaced.
        out.flush();
        if (!out) {
            Log::Error("The ad schedule cannot be stored at " + target.string() + ": writing " +
                       temporary.string() + " failed");
            out.close();
            fs::remove(temporary, ec);
            return false;
        }
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        Log::Error("The ad schedule cannot be stored at " + target.string() + ": " + ec.message());
        // Reuses ec, so the log line above has to read the rename's message first. The outcome of
        // this removal is ignored.
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

void AdvertisementHandler::ReplaceLocalXMLFileWithFileData(std::string_view serverdata) {
    Log::Debug("File write Start");
    // The stored copy only spares the next start a fallback: failing to write it is logged
    // and does not stop the ads.
    if (WriteStoredSchedule(serverdata)) {
        Log::Debug("File written.");
    }
}

// Ad loading starts after the brand has been applied. A brand name with no matching entry is not
// an error: the selected brand stays as it is and loading still starts. A missing or unreadable
// file throws, and loading is not started from here.
void AdvertisementHandler::GetBrandDetailOffline(const std::string& BrandSTR) {
    const engine::AssetRef<engine::TextAsset>& asset = ZEKTSettings::GetBrandsOfflineFile();
    const engine::TextAsset* text = asset.Get();
    if (text == nullptr) {
        throw AdStartupError(
            asset.Name().empty()
                ? std::string("the settings name no packaged brands file (BrandsFile)")
                : "the packaged brands file \"" + asset.Name() + "\" is missing");
    }
    LoadBrandSettingsFromXMLData(text->text, BrandSTR);
    AdInitializer::InitializeAndLoadAllAds();
}

void AdvertisementHandler::LoadBrandSettingsFromXMLData(std::string_view data,
                                                        const std::string& brandName) {
    BrandsFileReadResult read = ReadBrandsFile(data);
    if (!read.ok) {
        throw AdStartupError("brands file \"" + ZEKTSettings::GetBrandsOfflineFile().Name() +
                             "\": " + read.error);
    }
    // A reference, not a copy: the assignments below write straight into AdInitializer's selected
    // brand, or into the settings' own Brand when none is selected.
    ApplicationBrand& selected = AdInitializer::SelectedBrand ? *AdInitializer::SelectedBrand
                                                              : ZEKTSettings::Instance().Brand;
    for (const BrandsFileEntry& entry : read.brands) {
        // The match is exact, including case. The loop does not stop at a match, so later entries
        // of the same name are applied over earlier ones.
        if (entry.Name != brandName) {
            continue;
        }
        selected.BrandName = brandName;
        // A link absent from the entry is cleared rather than kept. Instagram and Youtube below
        // differ: an absent or empty value keeps the previous one. So if a second entry of the
        // same name lacks both Twitter and Youtube links, Twitter ends empty and Youtube keeps the
        // first entry's link.
        selected.MoreAppURL_Android = entry.MoreAppURL_Android.value_or("");
        selected.MoreAppsURL_iOS = entry.MoreAppsURL_iOS.value_or("");
        selected.FB_URL = entry.FB_URL.value_or("");
        selected.Twitter_URL = entry.Twitter_URL.value_or("");
        selected.GPlus_URL = entry.GPlus_URL.value_or("");
        selected.AppLovinAppID = entry.AppLovinAppID.value_or("");
        if (entry.Instagram_URL && !entry.Instagram_URL->empty()) {
            selected.Instagram_URL = *entry.Instagram_URL;
        }
        if (entry.Youtube_URL && !entry.Youtube_URL->empty()) {
            selected.Youtube_URL = *entry.Youtube_URL;
        }
        ZEKTSettings::SetApplicationBrand(selected);
        Log::Debug("Found Brand");
        Log::Debug("Youtube Link is " + selected.Youtube_URL);
    }
}

// The pointer refers into AdEvents and becomes invalid when a schedule is applied again, so use it
// at once and do not keep it. When two events share a type, the second is never reached through
// here.
AdvertisementEvent* AdvertisementHandler::GetAdvertisementEventWithType(
    AdvertisementEventType type) {
    for (AdvertisementEvent& event : AdEvents) {
        if (event.DefinedName == type) {
            return &event;
        }
    }
    return nullptr;
}

// Not a plain query: an event with a skip count advances its stored counter, so call this once per
// real ad opportunity. NONE can mean that no such event exists, that the request was skipped, or
// that no entry was selected.
AdvertisementType AdvertisementHandler::GetAdTypeToShowAtAdEvent(AdvertisementEventType type) {
    const std::string name = AdvertisementEventTypeName(type);
    Log::Debug("Get Ad Type " + name);
    AdvertisementEvent* event = GetAdvertisementEventWithType(type);
    if (event == nullptr) {
        Log::Debug("No Ad Event With Type " + name + " Added. Please Ad One(If Required)");
        return AdvertisementType::NONE;
    }
    return event->GetRandomAdTypeShownThisTime();
}

// The selection never returns IconAd, so this is how a caller learns that an event lists one. It
// looks at the entries alone, ignores their percentages and leaves the skip counters untouched.
bool AdvertisementHandler::TestExistanceIconAdAtAdEvent(AdvertisementEventType type) {
    const AdvertisementEvent* event = GetAdvertisementEventWithType(type);
    return event != nullptr && event->TestExistenceOfAdvertisement(AdvertisementType::IconAd);
}

// Results are dropped, but the counters are changed in storage and affect later requests. Events
// of the same type share one counter key, so each of them advances the same count.
void AdvertisementHandler::ShowAllAds() {
    for (AdvertisementEvent& event : AdEvents) {
        event.GetRandomAdTypeShownThisTime();
    }
}

AdvertisementEventType AdvertisementHandler::GetAdEventType(std::string_view AdEventName) {
    return AdvertisementEventTypeFromWord(AdEventName);
}

AdvertisementType AdvertisementHandler::GetAdType(std::string_view AdName) {
    return AdvertisementTypeFromWord(AdName);
}

const char* AdvertisementHandler::GetFileXMLData() {
    return BuiltInAdScheduleText();
}

}  // namespace game
