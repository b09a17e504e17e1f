/*
 * Places a camera behind a target and turns it gradually toward the target's heading or its
 * direction of travel. LateUpdate estimates the velocity from the change in position since the
 * last call, picks the wanted yaw, eases yaw and height toward their goals, and finally aims the
 * camera. lastPos, currentVelocity and wantedRotationAngle carry over between frames, and reset
 * seeds them afresh.
 */
#include "game/gameplay/CamSmoothFollow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/AngleMath.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(CamSmoothFollow)

void CamSmoothFollow::Bind(engine::TypeBuilder<CamSmoothFollow>& t) {
    t.Field("target", &CamSmoothFollow::target)
        .Field("distance", &CamSmoothFollow::distance)
        .Field("height", &CamSmoothFollow::height)
        .Field("targetHeightRatio", &CamSmoothFollow::targetHeightRatio)
        .Field("heightDamping", &CamSmoothFollow::heightDamping)
        .Field("rotationDamping", &CamSmoothFollow::rotationDamping)
        .Field("followVelocity", &CamSmoothFollow::followVelocity)
        .Field("velocityDamping", &CamSmoothFollow::velocityDamping)
        .Field("lastPos", &CamSmoothFollow::lastPos)
        .Field("currentVelocity", &CamSmoothFollow::currentVelocity)
        .Field("wantedRotationAngle", &CamSmoothFollow::wantedRotationAngle)
        .Field("reset", &CamSmoothFollow::reset)
        .Method("SetTarget", &CamSmoothFollow::SetTarget);
}

// Null clears the target, after which LateUpdate leaves the camera where it is.
void CamSmoothFollow::SetTarget(engine::SceneObject* go) {
    target = go ? go->Handle() : engine::ObjectHandle{};
}

void CamSmoothFollow::LateUpdate() {
    engine::SceneObject* followed = target.Get();
    if (!followed) {
        return;
    }
    const engine::Transform& t = followed->GetTransform();
    const engine::Vector3 position = t.Position();
    const float targetYaw = t.EulerAngles().y;
    const float dt = engine::Time::DeltaTime();

    // Seeding lastPos makes the movement measured below zero for this frame; a stale position
    // would look like a sudden burst of speed.
    if (reset) {
        lastPos = position;
        wantedRotationAngle = targetYaw;
        currentVelocity = t.Forward() * 2.0f;
        reset = false;
    }

    // Guards the division when no time has passed.
    if (dt > 0.0f) {
        engine::Vector3 v = (position - lastPos) / dt;
        v.y = 0.0f;
        // At 1 unit per second or less the old direction is kept, so small shifts of a standing
        // target do not swing the camera.
        if (v.Length() > 1.0f) {
            currentVelocity = engine::Vector3::Lerp(currentVelocity, v,
                                                    std::clamp(velocityDamping * dt, 0.0f, 1.0f));
            // With x before z the angle is a yaw measured from +z: (0, 0, 5) gives 0, (5, 0, 0)
            // gives 90.
            wantedRotationAngle = std::atan2(currentVelocity.x, currentVelocity.z) * 180.0f /
                                  std::numbers::pi_v<float>;
        }
    }
    lastPos = position;
    // Replaces the travel direction worked out above with the way the target faces.
    if (!followVelocity) {
        wantedRotationAngle = targetYaw;
    }

    engine::Transform& self = GetTransform();
    // Goes the short way through 360: from 350 toward 10 with a fraction of 0.1 the result is 352.
    const float yaw =
        AngleMath::LerpAngle(self.EulerAngles().y, wantedRotationAngle, rotationDamping * dt);
    const engine::Quaternion turn = engine::Quaternion::Euler({0.0f, yaw, 0.0f});
    engine::Vector3 placed = position - (turn * engine::Vector3::Forward()) * distance;
    const float currentHeight = self.Position().y;
    const float wantedHeight = position.y + height;
    // Height is eased separately from the camera's present height, replacing the y computed above.
    // From 1 toward 5 with a fraction of 0.25 it becomes 2.
    placed.y =
        currentHeight + (wantedHeight - currentHeight) * std::clamp(heightDamping * dt, 0.0f, 1.0f);
    // Must come before LookAt, which aims from the camera's new position.
    self.SetPosition(placed);

    engine::Vector3 centre = position;
    if (auto* body = followed->GetComponent<engine::Rigidbody>()) {
        centre = body->WorldCenterOfMass();
    }
    self.LookAt(centre + engine::Vector3::Up() * (height * targetHeightRatio));
}

}  // namespace game
