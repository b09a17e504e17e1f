#include "game/sceneflow/ZEKTInGameLoading.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/base/SceneNames.h"
#include "game/base/StoredKeys.h"
#include "game/sceneflow/LoadingFailureDisplay.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(ZEKTInGameLoading)

void ZEKTInGameLoading::Bind(engine::TypeBuilder<ZEKTInGameLoading>&) {}

void ZEKTInGameLoading::Start() {
    requested_ = StoredKeys::Get(StoredKeys::ZEKTSceneToLoadName);
    if (!SceneNames::InBuild(requested_)) {
        LoadingFailureDisplay::Report(
            requested_.empty() ? LoadFailure::NoName : LoadFailure::NotInBuild, requested_);
        return;
    }
    engine::SceneManager::LoadScene(requested_);
    requestFrame_ = engine::Time::FrameCount();
    waiting_ = true;
}

void ZEKTInGameLoading::Update() {
    // Still here a frame after the switch was asked for: the scene manager refused the
    // scene (and logged the file's problem), so this screen would otherwise stay as it is.
    if (waiting_ && engine::Time::FrameCount() > requestFrame_) {
        waiting_ = false;
        LoadingFailureDisplay::Report(LoadFailure::Broken, requested_);
    }
}

}  // namespace game
