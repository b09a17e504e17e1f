#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine {

// The driving camera's pose: it trails `target` by `distance` behind and `height` above,
// swinging round behind it as it turns, and looks at the point `lookHeight` above it. Each
// frame after the updates it writes the pose to its own object's transform, where the
// renderer's camera on the same object reads it; nothing here draws.
class ChaseCamera : public Component {
    CROPLINE_COMPONENT(ChaseCamera, Component)
public:
    ObjectHandle target;
    float distance = 9.0f;
    float height = 4.0f;
    float lookHeight = 1.5f;
    float positionDamping = 6.0f;  // per second: how fast it closes on its place
    float rotationDamping = 3.0f;  // per second: how fast it swings behind the target
    // While the target backs up, the camera rises by `reverseHeight` and looks at a point
    // `reverseLookBack` metres behind it, so the hitch and what it backs onto are in view;
    // it eases in and out of that view at `reverseBlendRate` per second.
    float reverseHeight = 0.0f;
    float reverseLookBack = 0.0f;
    float reverseBlendRate = 2.0f;
    // 0: the normal view, 1: fully the backing-up view.
    float ReverseBlend() const { return reverse_; }

    void SetTarget(SceneObject* object);
    // Jumps to the place behind the target at once (after a switch of target).
    void Snap();
    Vector3 Position() const { return position_; }
    Quaternion Rotation() const { return rotation_; }

    static void Bind(TypeBuilder<ChaseCamera>& t);

protected:
    void LateUpdate() override;

private:
    void Place(float blendPosition, float blendYaw);

    Vector3 position_;
    Quaternion rotation_;
    float yaw_ = 0.0f;
    bool snapped_ = false;
    Vector3 lastTarget_;
    float reverse_ = 0.0f;
};

}  // namespace engine
