/*
 * Forwards two test buttons: one touches the singleton so that it is found or created, dropping
 * the returned reference, and the other asks ZEKTApplication to load the main menu. The component
 * is registered as "PersistentSingletonProbeTest", which differs from its class name.
 */
#include "game/ads/PersistentSingletonProbeButtons.h"

#include <string>

#include "game/ads/PersistentSingletonProbe.h"
#include "game/base/SceneNames.h"
#include "game/sceneflow/ZEKTApplication.h"

namespace game {

CROPLINE_REGISTER_COMPONENT_AS(PersistentSingletonProbeButtons, "PersistentSingletonProbeTest")

void PersistentSingletonProbeButtons::Bind(
    engine::TypeBuilder<PersistentSingletonProbeButtons>& t) {
    t.Method("GetInstance", &PersistentSingletonProbeButtons::GetInstance)
        .Method("GoToMainMenuButtonPressed",
                &PersistentSingletonProbeButtons::GoToMainMenuButtonPressed);
}

void PersistentSingletonProbeButtons::GetInstance() {
    PersistentSingletonProbe::Instance();
}

void PersistentSingletonProbeButtons::GoToMainMenuButtonPressed() {
    ZEKTApplication::LoadLevel(std::string(SceneNames::MainMenu));
}

}  // namespace game
