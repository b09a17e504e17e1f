/*
 * Hands the start-up's privacy flag to PlaceDueDialogue on every update, with the template to
 * copy.
 */
#include "game/ZEKTAds/PrivacyPolicyCheck.h"

#include "game/ZEKTAds/AdInitializer.h"
#include "game/ZEKTAds/StartupDialogueWatch.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(PrivacyPolicyCheck)

void PrivacyPolicyCheck::Bind(engine::TypeBuilder<PrivacyPolicyCheck>& t) {
    t.Field("PrivacyDialogue", &PrivacyPolicyCheck::PrivacyDialogue)
        .Field("PrivacyDialogueInstance", &PrivacyPolicyCheck::PrivacyDialogueInstance);
}

void PrivacyPolicyCheck::Update() {
    // The flag goes by reference, so the shared value itself is lowered and later updates do
    // nothing until it is raised again.
    PlaceDueDialogue(AdInitializer::WillShowPrivacyDialogue, PrivacyDialogue,
                     PrivacyDialogueInstance, "PrivacyPolicyCheck");
}

}  // namespace game
