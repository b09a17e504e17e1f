#pragma once

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Matrix4.h"

namespace engine {

// The camera a frame is being drawn for, as generated geometry (billboards, particles,
// view-facing trails) needs it.
struct RenderView {
    Vector3 position;
    Quaternion rotation;
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};
    Vector3 forward{0, 0, 1};
    Matrix4 view;
    Matrix4 projection;
    Matrix4 viewProjection;
    bool orthographic = false;
    int cullingMask = -1;
    int pixelWidth = 1;
    int pixelHeight = 1;
};

}  // namespace engine
