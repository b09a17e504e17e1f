/*
 * Turns pointer drags, the scroll wheel and walking input into a yaw, a pitch and a distance, and
 * places the camera from them. Start seeds the angles from the camera's own transform; each
 * LateUpdate then adjusts them, eases the distance and writes rotation and position together. The
 * wheel moves only `desiredDistance`, and `currentDistance` follows it over later frames. While
 * the target handle is empty the camera stays where it is.
 */
#include "game/gameplay/CameraOrbit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/gameplay/AngleMath.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(CameraOrbit)

void CameraOrbit::Bind(engine::TypeBuilder<CameraOrbit>& t) {
    t.Field("target", &CameraOrbit::target)
        .Field("targetHeight", &CameraOrbit::targetHeight)
        .Field("distance", &CameraOrbit::distance)
        .Field("maxDistance", &CameraOrbit::maxDistance)
        .Field("minDistance", &CameraOrbit::minDistance)
        .Field("xSpeed", &CameraOrbit::xSpeed)
        .Field("ySpeed", &CameraOrbit::ySpeed)
        .Field("yMinLimit", &CameraOrbit::yMinLimit)
        .Field("yMaxLimit", &CameraOrbit::yMaxLimit)
        .Field("zoomRate", &CameraOrbit::zoomRate)
        .Field("rotationDampening", &CameraOrbit::rotationDampening)
        .Field("zoomDampening", &CameraOrbit::zoomDampening)
        .Field("xDeg", &CameraOrbit::xDeg)
        .Field("yDeg", &CameraOrbit::yDeg)
        .Field("currentDistance", &CameraOrbit::currentDistance)
        .Field("desiredDistance", &CameraOrbit::desiredDistance)
        .Field("correctedDistance", &CameraOrbit::correctedDistance);
}

void CameraOrbit::Start() {
    const engine::Vector3 angles = GetTransform().EulerAngles();
    xDeg = angles.y;
    // Euler angles read back in 0..360: a camera pitched 10° up reads 350, which must
    // count as -10 and not clamp to the lower limit's far side.
    yDeg = AngleMath::Signed(angles.x);
    currentDistance = desiredDistance = correctedDistance = distance;
}

void CameraOrbit::LateUpdate() {
    engine::SceneObject* followed = target.Get();
    if (!followed) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    if (engine::Input::GetMouseButton(0)) {
        if (engine::Input::GetMouseButtonDown(0)) {
            // Remembered for the whole drag, because the pointer can slide off the widget while
            // the button is still down.
            dragFromUI_ = engine::Input::IsPointerOverUI();
        }
        if (dragFromUI_ || engine::Input::IsPointerOverUI()) {
            // This skips the rest of the frame as well, so the camera neither zooms nor follows
            // the target meanwhile.
            return;
        }
        xDeg += engine::Input::GetAxis("Mouse X") * xSpeed * 0.02f;
        yDeg -= engine::Input::GetAxis("Mouse Y") * ySpeed * 0.02f;
    } else {
        dragFromUI_ = false;
        if (engine::Input::GetAxis("Vertical") != 0.0f ||
            engine::Input::GetAxis("Horizontal") != 0.0f) {
            xDeg = AngleMath::LerpAngle(GetTransform().EulerAngles().y,
                                        followed->GetTransform().EulerAngles().y,
                                        rotationDampening * dt);
        }
    }

    // Wrapping must come before the clamp: -365 becomes -5 and is kept, where clamping first would
    // give the lower limit.
    if (yDeg < -360.0f) {
        yDeg += 360.0f;
    }
    if (yDeg > 360.0f) {
        yDeg -= 360.0f;
    }
    yDeg = std::clamp(yDeg, yMinLimit, yMaxLimit);
    const engine::Quaternion rotation = engine::Quaternion::Euler({yDeg, xDeg, 0.0f});

    // The step grows with the distance, so zooming is finer close up: at distance 10, a wheel
    // value of 0.1, dt 0.02 and rate 40 give a step of 0.8.
    desiredDistance -= engine::Input::GetAxis("Mouse ScrollWheel") * dt *
                       static_cast<float>(zoomRate) * std::fabs(desiredDistance);
    desiredDistance = std::clamp(desiredDistance, minDistance, maxDistance);
    correctedDistance = desiredDistance;
    // Closes a share of the gap, 5 * 0.02 = 0.1 of it at the defaults and 50 frames a second. The
    // cap at 1 stops a long frame from overshooting.
    currentDistance +=
        (correctedDistance - currentDistance) * std::clamp(zoomDampening * dt, 0.0f, 1.0f);
    currentDistance = std::clamp(currentDistance, minDistance, maxDistance);

    const engine::Vector3 focus =
        followed->GetTransform().Position() + engine::Vector3{0.0f, targetHeight, 0.0f};
    GetTransform().SetRotation(rotation);
    GetTransform().SetPosition(focus - (rotation * engine::Vector3::Forward()) * currentDistance);
}

}  // namespace game
