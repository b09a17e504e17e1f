#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"

namespace game {

// A follow camera that trails its target (the map camera follows whatever the player
// controls): it turns toward the target's direction of travel (or its facing), keeps
// `distance` behind and eases to `height` above it, and looks at a point above the
// target's centre of mass.
class CamSmoothFollow : public engine::Component {
    CROPLINE_COMPONENT(CamSmoothFollow, engine::Component)
public:
    engine::ObjectHandle target;
    float distance = 10.0f;
    float height = 5.0f;
    float targetHeightRatio = 0.5f;
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f;
    bool followVelocity = true;
    float velocityDamping = 5.0f;

    // --- Run-time ---
    engine::Vector3 lastPos;
    engine::Vector3 currentVelocity;
    float wantedRotationAngle = 0.0f;
    bool reset = true;

    // The "SetTarget" message on getting in and out.
    void SetTarget(engine::SceneObject* go);

    static void Bind(engine::TypeBuilder<CamSmoothFollow>& t);

protected:
    void LateUpdate() override;
};

}  // namespace game
