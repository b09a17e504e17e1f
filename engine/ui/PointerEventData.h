#pragma once

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/math/Vector2.h"

namespace engine {

enum class MoveDirection { None, Left, Up, Right, Down };

// What a handler learns of the event it receives. Positions are screen pixels, origin
// top-left, y down.
struct PointerEventData {
    int pointerId = 0;  // 0 the mouse, from 1 touches, -1 a synthetic press
    Vector2 position;
    Vector2 delta;              // since the previous frame
    Vector2 pressPosition;      // where the pointer went down
    Vector2 scrollDelta;        // wheel: x right, y up
    ObjectHandle pointerEnter;  // the object under the pointer
    ObjectHandle pointerPress;  // the object that took the press
    ObjectHandle pointerDrag;   // the object being dragged
    ObjectHandle rawPointerPress;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f;                             // real seconds
    MoveDirection moveDirection = MoveDirection::None;  // navigation events
    bool used = false;

    bool IsTouch() const { return pointerId > 0; }
};

}  // namespace engine
