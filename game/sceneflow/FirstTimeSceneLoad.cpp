#include "game/sceneflow/FirstTimeSceneLoad.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "game/base/StoredKeys.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(FirstTimeSceneLoad)

void FirstTimeSceneLoad::Bind(engine::TypeBuilder<FirstTimeSceneLoad>& t) {
    t.Field("OnLoad", &FirstTimeSceneLoad::OnLoad);
}

void FirstTimeSceneLoad::Start() {
    engine::SceneObject* panel = OnLoad.Get();
    if (!panel) {
        // Nothing to show: the visit is not marked, so a panel set later still shows once.
        engine::Log::Warning("FirstTimeSceneLoad on " + Owner().Path() + " has no OnLoad panel");
        return;
    }
    const ComposedIntKey key = StoredKeys::SceneFirstVisit(engine::SceneManager::ActiveSceneName());
    if (StoredKeys::Has(key)) {
        panel->SetActive(false);
        return;
    }
    panel->SetActive(true);
    StoredKeys::Set(key, 1);
}

}  // namespace game
