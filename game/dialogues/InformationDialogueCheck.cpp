/*
 * Each frame passes the information flag, template and instance handle to PlaceDueDialogue, which
 * does nothing until the flag is raised.
 */
#include "game/dialogues/InformationDialogueCheck.h"

#include "game/ads/AdInitializer.h"
#include "game/dialogues/StartupDialogueWatch.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(InformationDialogueCheck)

void InformationDialogueCheck::Bind(engine::TypeBuilder<InformationDialogueCheck>& t) {
    t.Field("InformationDialogue", &InformationDialogueCheck::InformationDialogue)
        .Field("InformationDialogueInstance",
               &InformationDialogueCheck::InformationDialogueInstance);
}

void InformationDialogueCheck::Update() {
    // The flag goes by reference, so the call lowers AdInitializer's own copy.
    PlaceDueDialogue(AdInitializer::WillShowInformationDialogue, InformationDialogue,
                     InformationDialogueInstance, "InformationDialogueCheck");
}

}  // namespace game
