#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace game {

// The plain loading scene's loader: on start it reads "ZEKTSceneToLoadName" and switches
// directly to that scene, with no delay, progress or fade. A name it cannot load (none,
// not in the build, a broken file) is reported on the scene's LoadingFailureDisplay.
class ZEKTInGameLoading : public engine::Component {
    CROPLINE_COMPONENT(ZEKTInGameLoading, engine::Component)
public:
    static void Bind(engine::TypeBuilder<ZEKTInGameLoading>& t);

protected:
    void Start() override;
    void Update() override;

private:
    std::string requested_;
    // The switch was asked for in frame `requestFrame_`; it happens at the end of that frame,
    // which replaces this scene.
    bool waiting_ = false;
    std::uint64_t requestFrame_ = 0;
};

}  // namespace game
