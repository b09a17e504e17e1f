#pragma once

#include "engine/core/Component.h"

namespace game {

// Which axes a drag turns.
enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };
CROPLINE_ENUM(RotationAxes, "MouseXAndY", "MouseX", "MouseY")

// Turns its object by primary-pointer drags that are not over the UI: horizontal drags
// about its up axis, vertical drags tilt it within [minimumY, maximumY].
class MouseLook2 : public engine::Component {
    CROPLINE_COMPONENT(MouseLook2, engine::Component)
public:
    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 5.0f;
    float sensitivityY = 5.0f;
    float minimumY = -60.0f;
    float maximumY = 60.0f;
    float rotationY = 0.0f;

    static void Bind(engine::TypeBuilder<MouseLook2>& t);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
