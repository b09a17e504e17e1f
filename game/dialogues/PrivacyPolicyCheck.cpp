/*
 * Polls the privacy flag every frame through PlaceDueDialogue, which lowers it when it places the
 * notice.
 */
#include "game/dialogues/PrivacyPolicyCheck.h"

#include "game/ads/AdInitializer.h"
#include "game/dialogues/StartupDialogueWatch.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(PrivacyPolicyCheck)

void PrivacyPolicyCheck::Bind(engine::TypeBuilder<PrivacyPolicyCheck>& t) {
    t.Field("PrivacyDialogue", &PrivacyPolicyCheck::PrivacyDialogue)
        .Field("PrivacyDialogueInstance", &PrivacyPolicyCheck::PrivacyDialogueInstance);
}

void PrivacyPolicyCheck::Update() {
    // The name passed last only tells the error log which watcher lacks its template.
    PlaceDueDialogue(AdInitializer::WillShowPrivacyDialogue, PrivacyDialogue,
                     PrivacyDialogueInstance, "PrivacyPolicyCheck");
}

}  // namespace game
