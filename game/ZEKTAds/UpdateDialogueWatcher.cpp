/*
 * Each frame, Update hands the shared flag WillShowUpdateDialogueOnMainMenu, the dialogue and its
 * instance handle to PlaceDueDialogue. The component makes no decision itself; the flag comes from
 * AdInitializer's start-up.
 */
#include "game/ZEKTAds/UpdateDialogueWatcher.h"

#include "game/ZEKTAds/AdInitializer.h"
#include "game/ZEKTAds/StartupDialogueWatch.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(UpdateDialogueShowTest)

void UpdateDialogueShowTest::Bind(engine::TypeBuilder<UpdateDialogueShowTest>& t) {
    t.Field("UpdateDialogue", &UpdateDialogueShowTest::UpdateDialogue)
        .Field("UpdateDialogueInstance", &UpdateDialogueShowTest::UpdateDialogueInstance);
}

void UpdateDialogueShowTest::Update() {
    PlaceDueDialogue(AdInitializer::WillShowUpdateDialogueOnMainMenu, UpdateDialogue,
                     UpdateDialogueInstance, "UpdateDialogueShowTest");
}

}  // namespace game
