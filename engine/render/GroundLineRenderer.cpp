/*
 * Turns a list of points into one flat quad per segment, with the texture running on along the
 * strip from segment to segment.
 */
#include "engine/render/GroundLineRenderer.h"

#include <algorithm>

namespace engine {

CROPLINE_REGISTER_COMPONENT(GroundLineRenderer)

void GroundLineRenderer::Bind(TypeBuilder<GroundLineRenderer>& t) {
    t.Field("points", &GroundLineRenderer::points)
        .Field("width", &GroundLineRenderer::width)
        .Field("lift", &GroundLineRenderer::lift)
        .Field("textureLength", &GroundLineRenderer::textureLength);
}

void GroundLineRenderer::BuildGeometry(GeometrySink& sink, const RenderView& /*view*/) const {
    const std::uint32_t packed = PackColor(color);
    const Vector3 up = Vector3::Up();
    const Vector3 raise = up * lift;
    float along = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3 a = points[i] + raise, b = points[i + 1] + raise;
        Vector3 dir = b - a;
        // Direction and length are measured on the ground plane, so slopes do not stretch the
        // width.
        dir.y = 0;
        const float length = dir.Length();
        // Repeated or vertically stacked points have no direction to divide by.
        if (length < 1e-4f) {
            continue;
        }
        const Vector3 side = Vector3::Cross(up, dir / length) * (width * 0.5f);
        // With textureLength 2, a first segment 3 long runs from v = 0 to 1.5 and the next starts
        // at 1.5.
        const float v0 = along / std::max(0.01f, textureLength);
        along += length;
        const float v1 = along / std::max(0.01f, textureLength);
        sink.Quad(a - side, a + side, b + side, b - side, up, {0, v0}, {1, v1}, packed);
    }
}

Bounds GroundLineRenderer::WorldBounds() const {
    Bounds b;
    for (const Vector3& p : points) {
        b.Encapsulate(p);
    }
    // Covers half the width plus the lift: 0.165 with the defaults.
    const float w = width * 0.5f + lift;
    b.min -= Vector3{w, w, w};
    b.max += Vector3{w, w, w};
    return b;
}

}  // namespace engine
