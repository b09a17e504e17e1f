/*
 * Leaves a start-up scene by a timed call that switches to the configured scene.
 */
#include "game/sceneflow/ZEKTStartLoading.h"

#include "engine/scene/SceneManager.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(ZEKTStartLoading)

void ZEKTStartLoading::Bind(engine::TypeBuilder<ZEKTStartLoading>& t) {
    t.Field("SceneToLoad", &ZEKTStartLoading::SceneToLoad)
        .Field("AnimationTime", &ZEKTStartLoading::AnimationTime)
        .Method("StartLoading", &ZEKTStartLoading::StartLoading);
}

void ZEKTStartLoading::Start() {
    // The text is the name registered in Bind, so change both together. With the default time the
    // wait is 1.0 + 0.2 = 1.2 seconds.
    Invoke("StartLoading", AnimationTime + 0.2f);
}

void ZEKTStartLoading::StartLoading() {
    engine::SceneManager::LoadScene(SceneToLoad);
}

}  // namespace game
