/*
 * Trails a target with damped yaw and position, and turns its own object to look at it. LateUpdate
 * works out how far the backing-up view is blended in, then Place computes the pose and writes it
 * to the transform. A flag shared by the methods makes the next Place jump instead of ease.
 */
#include "engine/vehicles/ChaseCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr float kRadToDeg = 57.29577951308232f;

// Uses only x and z, so slopes do not tilt the camera's place: 0 faces +z, 90 faces +x.
float YawOf(Vector3 forward) {
    return std::atan2(forward.x, forward.z) * kRadToDeg;
}

// Shortest way round from `from` towards `to` by the fraction t.
float LerpAngle(float from, float to, float t) {
    // From 170 to -170: -340 + 540 = 200, less 180 gives +20, so the turn crosses the 180 seam
    // instead of going back 340.
    float delta = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
    return from + delta * t;
}

}  // namespace

CROPLINE_REGISTER_COMPONENT(ChaseCamera)

void ChaseCamera::Bind(TypeBuilder<ChaseCamera>& t) {
    t.Field("target", &ChaseCamera::target)
        .Field("distance", &ChaseCamera::distance)
        .Field("height", &ChaseCamera::height)
        .Field("lookHeight", &ChaseCamera::lookHeight)
        .Field("positionDamping", &ChaseCamera::positionDamping)
        .Field("rotationDamping", &ChaseCamera::rotationDamping)
        .Field("reverseHeight", &ChaseCamera::reverseHeight)
        .Field("reverseLookBack", &ChaseCamera::reverseLookBack)
        .Field("reverseBlendRate", &ChaseCamera::reverseBlendRate)
        .Method("SetTarget", &ChaseCamera::SetTarget)
        .Method("Snap", &ChaseCamera::Snap);
}

void ChaseCamera::SetTarget(SceneObject* object) {
    target = object ? object->Handle() : ObjectHandle{};
    snapped_ = false;
}

void ChaseCamera::Snap() {
    snapped_ = false;
    Place(1.0f, 1.0f);
}

void ChaseCamera::LateUpdate() {
    float dt = Time::DeltaTime();
    if (SceneObject* t = target.Get(); t && dt > 0.0f) {
        // Backing up: the target moves against where it faces, faster than a creep.
        const Transform& tt = t->GetTransform();
        const float along = Vector3::Dot(tt.Position() - lastTarget_, tt.Forward()) / dt;
        lastTarget_ = tt.Position();
        // Between -0.4 and 0.4 the blend holds where it is, so jitter near a standstill does not
        // flip the view.
        const float wanted = along < -0.4f ? 1.0f : along > 0.4f ? 0.0f : reverse_;
        const float step = reverseBlendRate * dt;
        reverse_ += std::clamp(wanted - reverse_, -step, step);
    }
    // Exponential, so the easing does not depend on frame rate: damping 6 at 1/60 s closes about
    // 9.5% of the gap.
    Place(1.0f - std::exp(-positionDamping * dt), 1.0f - std::exp(-rotationDamping * dt));
}

void ChaseCamera::Place(float blendPosition, float blendYaw) {
    SceneObject* t = target.Get();
    if (!t) {
        return;
    }
    const Transform& tt = t->GetTransform();
    Vector3 at = tt.Position();
    float wanted = YawOf(tt.Forward());
    // A jump also clears the blend, which LateUpdate may just have worked out from the previous
    // target's position.
    if (!snapped_) {
        yaw_ = wanted;
        blendPosition = 1.0f;
        snapped_ = true;
        lastTarget_ = at;
        reverse_ = 0.0f;
    } else {
        yaw_ = LerpAngle(yaw_, wanted, blendYaw);
    }
    float rad = yaw_ / kRadToDeg;
    Vector3 back{-std::sin(rad) * distance, height + reverseHeight * reverse_,
                 -std::cos(rad) * distance};
    position_ = Vector3::Lerp(position_, at + back, blendPosition);
    const Vector3 behind{-std::sin(rad), 0.0f, -std::cos(rad)};
    Vector3 look =
        at + Vector3{0, lookHeight, 0} + behind * (reverseLookBack * reverse_) - position_;
    rotation_ = Quaternion::LookRotation(look);
    Transform& own = GetTransform();
    own.SetPosition(position_);
    own.SetRotation(rotation_);
}

}  // namespace engine
