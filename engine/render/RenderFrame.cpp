#include "engine/render/RenderFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"

namespace engine {
using namespace gl;

namespace {
// Below this many pixels to a metre at a batch's nearest point, the batch is drawn with its
// members' far meshes: a sphere of a few metres then spans a few dozen pixels, where eight
// to twelve corners round its outline as well as twenty-four.
constexpr float kFarPixelsPerMetre = 12.0f;

// Pixels that one metre covers, at the nearest point of the box, in a view `pixelHeight`
// pixels high.
float PixelsPerMetre(const Camera& cam, Vector3 eye, const Bounds& box, int pixelHeight) {
    const float h = static_cast<float>(std::max(1, pixelHeight));
    if (cam.orthographic) {
        return h / std::max(1e-3f, 2.0f * cam.orthographicSize);
    }
    Vector3 nearest{std::clamp(eye.x, box.min.x, box.max.x),
                    std::clamp(eye.y, box.min.y, box.max.y),
                    std::clamp(eye.z, box.min.z, box.max.z)};
    float d = std::max((nearest - eye).Length(), std::max(1e-3f, cam.nearClipPlane));
    float halfFov = std::clamp(cam.fieldOfView, 1.0f, 179.0f) * 0.5f * 3.14159265f / 180.0f;
    return h / (2.0f * std::tan(halfFov) * d);
}
}  // namespace

void RenderFrame::Draw(GLsizei count, std::uint32_t firstIndex) {
    glDrawElements(
        GL_TRIANGLES, count, GL_UNSIGNED_INT,
        reinterpret_cast<void*>(static_cast<std::uintptr_t>(firstIndex) * sizeof(std::uint32_t)));
    ++stats.drawCalls;
    stats.triangles += static_cast<std::size_t>(count) / 3;
}

bool RenderFrame::UseFarMesh(const StaticBatcher::Batch& batch, const Camera& cam, Vector3 eye,
                             int pixelHeight) const {
    return farMeshes && batch.farVao &&
           PixelsPerMetre(cam, eye, batch.bounds, pixelHeight) < kFarPixelsPerMetre;
}

void RenderFrame::Reset() {
    stats = {};
    batches.clear();
    dynamicMeshes.clear();
    generated.clear();
    shadowsOn = false;
}

}  // namespace engine
