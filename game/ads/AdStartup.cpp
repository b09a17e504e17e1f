/*
 * Starts the ads in two stages: Begin selects the brand, applies the gameplay settings and loads
 * the schedule, and DecideDialogues settles which start-up dialogues appear. The decisions read
 * flags and versions in AdInitializer, which must be filled in beforehand, and keep their memory
 * between runs in StoredKeys. The update decision clears its Should flag, while the other two
 * raise a separate Will flag.
 */
#include "game/ads/AdStartup.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/ads/AdInitializer.h"
#include "game/ads/AdServices.h"
#include "game/ads/AdStartupError.h"
#include "game/ads/AdText.h"
#include "game/ads/AdvertisementHandler.h"
#include "game/appservices/ZEKTSettings.h"
#include "game/base/StoredKeys.h"

namespace game {

using engine::Log;

void AdStartup::Begin() {
    AdInitializer::SelectedBrand = &ZEKTSettings::Instance().Brand;
    Log::Debug("Initializing Frame Rate");
    // Calling an empty std::function throws, so the hook is tested first.
    if (AdServices::ApplyGameplaySettings) {
        AdServices::ApplyGameplaySettings();
    }
    AdvertisementHandler& reader = AdvertisementHandler::GetInstance();
    Log::Debug("Tryng Onlien File Read");
    reader.LoadAdvertisementSettingsOffline();
}

void AdStartup::DecideDialogues() {
    // An AdStartupError thrown here leaves the privacy and information decisions unmade.
    DecideUpdateDialogue();
    DecidePrivacyDialogue();
    DecideInformationDialogue();
}

void AdStartup::DecideUpdateDialogue() {
    if (!AdInitializer::ShouldShowUpdateDialogue) {
        return;
    }
    std::int32_t skipped = StoredKeys::Get(StoredKeys::UpdateDialogueSkip);
    // With a count of 2 and a stored 0, two calls hide the dialogue and store 1, then 2; the third
    // stores 0 and goes on to the version test. A count of 0 leaves the stored value alone.
    if (AdInitializer::UpdateDialogueSkipCount != 0) {
        if (skipped < AdInitializer::UpdateDialogueSkipCount) {
            AdInitializer::ShouldShowUpdateDialogue = false;
            skipped = skipped + 1;
        } else {
            skipped = 0;
        }
        StoredKeys::Set(StoredKeys::UpdateDialogueSkip, skipped);
    }
    const std::string& versionText = ZEKTSettings::getBUNDLE_VERSION();
    const std::optional<float> installed = adtext::ParseFloat(versionText);
    if (!installed) {
        throw AdStartupError("the settings' BUNDLE_VERSION \"" + versionText +
                             "\" is not a decimal number");
    }
    // An installed version equal to the dialogue's also hides it.
    if (!(*installed < AdInitializer::UpdateDialogueVersion)) {
        AdInitializer::ShouldShowUpdateDialogue = false;
    }
}

void AdStartup::DecidePrivacyDialogue() {
    bool willShow = false;
    if (AdInitializer::ShouldShowPrivacyDialogue) {
        Log::Debug("Show Privacy Policy");
        if (StoredKeys::Get(StoredKeys::PrivacyPolicy) == 0) {
            willShow = true;
            AdInitializer::WillShowPrivacyDialogue = true;
            // Stored at the decision, before the dialogue is seen.
            StoredKeys::Set(StoredKeys::PrivacyPolicy, 1);
        }
    }
    if (!willShow) {
        Log::Debug("Privacy Policy Will Not Show");
        AdInitializer::AppTrackingTransparencyCheckiOS();
        AdInitializer::InitializeNotificationsHandler();
    }
}

void AdStartup::DecideInformationDialogue() {
    if (!AdInitializer::ShouldShowInformationDialogue) {
        Log::Error("Dont Show");
        return;
    }
    // The version is part of the key, so a new version number has its own flag.
    const ComposedIntKey key =
        StoredKeys::InformationVersion(adtext::Number(AdInitializer::InformationDialogueVersion));
    Log::Error("Getting " + key.name);
    if (StoredKeys::Get(key) == 0) {
        AdInitializer::WillShowInformationDialogue = true;
        StoredKeys::Set(key, 1);
    }
}

}  // namespace game
