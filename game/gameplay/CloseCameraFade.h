#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace game {

// Fades the farmer's mesh as the camera comes close, so the camera never looks through
// it: fully drawn from `fadeDistance` on, fading out linearly nearer, not drawn at all
// nearer than `hideDistance`.
class CloseCameraFade : public engine::Component {
    CROPLINE_COMPONENT(CloseCameraFade, engine::Component)
public:
    engine::ComponentRef<engine::Camera> camera;      // none: the main camera
    engine::ObjectHandle cameraTarget;                // none: this object
    engine::ComponentRef<engine::Renderer> renderer;  // none: the one on this object
    float fadeDistance = 2.0f;
    float hideDistance = 1.0f;

    // The alpha drawn at distance d (0 means not drawn).
    float AlphaAt(float d) const;

    static void Bind(engine::TypeBuilder<CloseCameraFade>& t);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
