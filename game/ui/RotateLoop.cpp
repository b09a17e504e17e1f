/*
 * Adds a small turn to the object's rotation on each update, scaled by the frame time: Speed 90
 * over a 0.02 second frame gives 1.8 degrees.
 */
#include "game/ui/RotateLoop.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(RotateLoop)

void RotateLoop::Bind(engine::TypeBuilder<RotateLoop>& t) {
    t.Field("Speed", &RotateLoop::Speed)
        .Field("RotateX", &RotateLoop::RotateX)
        .Field("RotateY", &RotateLoop::RotateY)
        .Field("RotateZ", &RotateLoop::RotateZ);
}

void RotateLoop::Update() {
    const float angle = Speed * engine::Time::DeltaTime();
    engine::Transform& t = GetTransform();
    if (RotateX) {
        t.Rotate({angle, 0.0f, 0.0f});
    }
    if (RotateY) {
        // Multiplying from the left turns about the world axis; the rotation is read again here so
        // that the X turn just made is kept.
        t.SetRotation(engine::Quaternion::AngleAxis(angle, engine::Vector3::Up()) * t.Rotation());
    }
    if (RotateZ) {
        t.SetRotation(engine::Quaternion::AngleAxis(angle, engine::Vector3::Forward()) *
                      t.Rotation());
    }
}

}  // namespace game
