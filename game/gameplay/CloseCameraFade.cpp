/*
 * Compares the distance between a camera and a target object with two thresholds, and sets the
 * renderer's enabled flag and colour alpha to match. Start fills in the references left empty and
 * disables the component if one still can't be found. Update resolves them again on each call and
 * does nothing while one is gone.
 */
#include "game/gameplay/CloseCameraFade.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(CloseCameraFade)

void CloseCameraFade::Bind(engine::TypeBuilder<CloseCameraFade>& t) {
    t.Field("camera", &CloseCameraFade::camera)
        .Field("cameraTarget", &CloseCameraFade::cameraTarget)
        .Field("renderer", &CloseCameraFade::renderer)
        .Field("fadeDistance", &CloseCameraFade::fadeDistance)
        .Field("hideDistance", &CloseCameraFade::hideDistance);
}

void CloseCameraFade::Start() {
    if (!camera) {
        camera = engine::Camera::Main();
    }
    if (!cameraTarget.Get()) {
        cameraTarget = Owner().Handle();
    }
    if (!renderer) {
        renderer = Owner().GetComponent<engine::Renderer>();
    }
    // Only one problem is logged, in the order target, renderer, camera, even if several are
    // missing.
    const char* missing = nullptr;
    if (!cameraTarget.Get()) {
        missing = "No camera target assigned. Please correct and restart.";
    } else if (!renderer) {
        missing = "No renderer assigned. Please correct and restart.";
    } else if (!camera) {
        missing = "No camera assigned. Please correct and restart.";
    }
    if (missing) {
        engine::Log::Debug(missing);
        SetEnabled(false);
    }
}

float CloseCameraFade::AlphaAt(float d) const {
    if (d < hideDistance) {
        return 0.0f;
    }
    if (d >= fadeDistance) {
        return 1.0f;
    }
    // Reached only with hideDistance <= d < fadeDistance, so the divisor is above zero. With 2 and
    // 1, d = 1.5 gives 1 - 0.5 / 1 = 0.5.
    return 1.0f - (fadeDistance - d) / (fadeDistance - hideDistance);
}

void CloseCameraFade::Update() {
    engine::Camera* cam = camera.Get();
    engine::SceneObject* focus = cameraTarget.Get();
    engine::Renderer* drawn = renderer.Get();
    if (!cam || !focus || !drawn) {
        return;
    }
    const float d =
        engine::Vector3::Distance(cam->GetTransform().Position(), focus->GetTransform().Position());
    if (d < hideDistance) {
        if (drawn->Enabled()) {
            drawn->SetEnabled(false);
        }
        // The alpha keeps its old value while hidden; it is set again on the first update at or
        // beyond hideDistance.
        return;
    }
    if (!drawn->Enabled()) {
        drawn->SetEnabled(true);
    }
    const float alpha = AlphaAt(d);
    if (drawn->color.a != alpha) {
        drawn->color.a = alpha;
    }
}

}  // namespace game
