#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// The on-foot camera: orbits its target at a distance that the wheel zooms. Dragging with
// the primary pointer turns it, except for a drag that began on (or is over) a UI element;
// while the player walks without dragging, it swings behind the target.
class CameraOrbit : public engine::Component {
    CROPLINE_COMPONENT(CameraOrbit, engine::Component)
public:
    engine::ObjectHandle target;
    float targetHeight = 1.7f;
    float distance = 10.0f;
    float maxDistance = 20.0f;
    float minDistance = 0.6f;
    float xSpeed = 200.0f;
    float ySpeed = 200.0f;
    float yMinLimit = -80.0f;
    float yMaxLimit = 80.0f;
    std::int32_t zoomRate = 40;
    float rotationDampening = 3.0f;
    float zoomDampening = 5.0f;

    // --- Run-time ---
    float xDeg = 0.0f;
    float yDeg = 0.0f;
    float currentDistance = 0.0f;
    float desiredDistance = 0.0f;
    float correctedDistance = 0.0f;

    static void Bind(engine::TypeBuilder<CameraOrbit>& t);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool dragFromUI_ = false;
};

}  // namespace game
