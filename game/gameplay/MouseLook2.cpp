/*
 * Turns the object while button 0 is held and the pointer is off the UI. Tilt accumulates in
 * rotationY and is written out from there, while yaw is taken from the transform on each turn, so
 * yaw changes made elsewhere survive.
 */
#include "game/gameplay/MouseLook2.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(MouseLook2)

void MouseLook2::Bind(engine::TypeBuilder<MouseLook2>& t) {
    t.Field("axes", &MouseLook2::axes)
        .Field("sensitivityX", &MouseLook2::sensitivityX)
        .Field("sensitivityY", &MouseLook2::sensitivityY)
        .Field("minimumY", &MouseLook2::minimumY)
        .Field("maximumY", &MouseLook2::maximumY)
        .Field("rotationY", &MouseLook2::rotationY);
}

void MouseLook2::Start() {
    if (auto* body = Owner().GetComponent<engine::Rigidbody>()) {
        // Keeps physics from rotating the body against the angles set in Update.
        body->SetFreezeRotation(true);
    }
}

void MouseLook2::Update() {
    if (!engine::Input::GetMouseButton(0) || engine::Input::IsPointerOverUI()) {
        return;
    }
    engine::Transform& t = GetTransform();
    const float mouseX = engine::Input::GetAxis("Mouse X");
    const float mouseY = engine::Input::GetAxis("Mouse Y");
    switch (axes) {
        case RotationAxes::MouseXAndY: {
            const float yaw = t.LocalEulerAngles().y + mouseX * sensitivityX;
            // The clamped value is what is stored: 58 plus a step of 5 becomes 60, not 63, so
            // dragging back takes effect at once.
            rotationY = std::clamp(rotationY + mouseY * sensitivityY, minimumY, maximumY);
            t.SetLocalEulerAngles({-rotationY, yaw, 0.0f});
            break;
        }
        case RotationAxes::MouseX:
            t.Rotate({0.0f, mouseX * sensitivityX, 0.0f});
            break;
        case RotationAxes::MouseY:
            rotationY = std::clamp(rotationY + mouseY * sensitivityY, minimumY, maximumY);
            t.SetLocalEulerAngles({-rotationY, t.LocalEulerAngles().y, 0.0f});
            break;
    }
}

}  // namespace game
