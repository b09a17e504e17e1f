#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// A start-up scene with a splash animation: on start it schedules StartLoading after
// `AnimationTime` + 0.2 game seconds, which switches directly to `SceneToLoad`.
class ZEKTStartLoading : public engine::Component {
    CROPLINE_COMPONENT(ZEKTStartLoading, engine::Component)
public:
    std::string SceneToLoad = "MainMenu";
    float AnimationTime = 1.0f;

    void StartLoading();

    static void Bind(engine::TypeBuilder<ZEKTStartLoading>& t);

protected:
    void Start() override;
};

}  // namespace game
