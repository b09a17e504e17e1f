/*
 * Hands the start-up's shared due flag to PlaceDueDialogue on every update, along with this
 * component's template and instance handles. Polling lets the notice become due at some point
 * after the scene has started.
 */
#include "game/ZEKTAds/InformationDialogueCheck.h"

#include "game/ZEKTAds/AdInitializer.h"
#include "game/ZEKTAds/StartupDialogueWatch.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(InformationDialogueCheck)

void InformationDialogueCheck::Bind(engine::TypeBuilder<InformationDialogueCheck>& t) {
    t.Field("InformationDialogue", &InformationDialogueCheck::InformationDialogue)
        .Field("InformationDialogueInstance",
               &InformationDialogueCheck::InformationDialogueInstance);
}

void InformationDialogueCheck::Update() {
    PlaceDueDialogue(AdInitializer::WillShowInformationDialogue, InformationDialogue,
                     InformationDialogueInstance, "InformationDialogueCheck");
}

}  // namespace game
