/*
 * Polls the main-menu update flag every frame and lets PlaceDueDialogue place the prompt when it
 * is raised.
 */
#include "game/dialogues/UpdateDialogueWatcher.h"

#include "game/ads/AdInitializer.h"
#include "game/dialogues/StartupDialogueWatch.h"

namespace game {

// The registered name differs from the class name; Update passes the same name on for the error
// log.
CROPLINE_REGISTER_COMPONENT_AS(UpdateDialogueWatcher, "UpdateDialogueShowTest")

void UpdateDialogueWatcher::Bind(engine::TypeBuilder<UpdateDialogueWatcher>& t) {
    t.Field("UpdateDialogue", &UpdateDialogueWatcher::UpdateDialogue)
        .Field("UpdateDialogueInstance", &UpdateDialogueWatcher::UpdateDialogueInstance);
}

void UpdateDialogueWatcher::Update() {
    PlaceDueDialogue(AdInitializer::WillShowUpdateDialogueOnMainMenu, UpdateDialogue,
                     UpdateDialogueInstance, "UpdateDialogueShowTest");
}

}  // namespace game
