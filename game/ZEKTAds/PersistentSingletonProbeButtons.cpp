/*
 * Two test buttons: one touches the probe singleton, the other leaves for the main menu, so that
 * the singleton can be observed across a level change.
 */
#include "game/ZEKTAds/PersistentSingletonProbeButtons.h"

#include <string>

#include "game/ZEKTAds/PersistentSingletonProbe.h"
#include "game/sceneflow/SceneNames.h"
#include "game/sceneflow/ZEKTApplication.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(PersistentSingletonProbeTest)

void PersistentSingletonProbeTest::Bind(engine::TypeBuilder<PersistentSingletonProbeTest>& t) {
    t.Method("GetInstance", &PersistentSingletonProbeTest::GetInstance)
        .Method("GoToMainMenuButtonPressed",
                &PersistentSingletonProbeTest::GoToMainMenuButtonPressed);
}

void PersistentSingletonProbeTest::GetInstance() {
    // The returned instance is ignored; the call itself is the test.
    PersistentSingletonProbe::Instance();
}

void PersistentSingletonProbeTest::GoToMainMenuButtonPressed() {
    ZEKTApplication::LoadLevel(std::string(SceneNames::MainMenu));
}

}  // namespace game
