/*
 * Records where the object has been as ribbons of timed points and turns each ribbon into a strip
 * of triangles. LateUpdate calls Record, which drops expired points, adds or moves the newest one,
 * enforces the point budget and removes finished ribbons, in that order. At most the last ribbon
 * is open, and new points go there. BuildGeometry and WorldBounds only read the ribbons; width and
 * colour are worked out from each point's age or place at drawing time.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(TrailRenderer)

void TrailRenderer::Bind(TypeBuilder<TrailRenderer>& t) {
    t.Field("time", &TrailRenderer::time)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting)
        .Field("alignment", &TrailRenderer::alignment)
        .Field("maxPoints", &TrailRenderer::maxPoints)
        .Field("textureLength", &TrailRenderer::textureLength)
        .Method("StartTrail", &TrailRenderer::StartTrail)
        .Method("StopTrail", &TrailRenderer::StopTrail)
        .Method("Clear", &TrailRenderer::Clear);
}

// The older ribbons are closed but keep their points, and the immediate Record gives the new
// ribbon its first point at the object's present position.
void TrailRenderer::StartTrail() {
    for (Ribbon& r : ribbons_) {
        r.open = false;
    }
    emitting = true;
    ribbons_.push_back({});
    ribbons_.back().open = true;
    Record(Time::GameTime());
}

void TrailRenderer::StopTrail() {
    emitting = false;
    for (Ribbon& r : ribbons_) {
        r.open = false;
    }
}

void TrailRenderer::Clear() {
    ribbons_.clear();
}

int TrailRenderer::PointCount() const {
    std::size_t n = 0;
    for (const Ribbon& r : ribbons_) {
        n += r.points.size();
    }
    return static_cast<int>(n);
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    if (emitting && (ribbons_.empty() || !ribbons_.back().open)) {
        ribbons_.push_back({});
        ribbons_.back().open = true;
    }
}

void TrailRenderer::Record(double now) {
    if (time > 0) {
        for (Ribbon& r : ribbons_) {
            // Points are appended in time order, so the oldest is at the front and the loop can
            // stop at the first one still young enough.
            while (!r.points.empty() && now - r.points.front().time > static_cast<double>(time)) {
                r.points.pop_front();
            }
        }
    }
    if (emitting) {
        if (ribbons_.empty() || !ribbons_.back().open) {
            ribbons_.push_back({});
            ribbons_.back().open = true;
        }
        Ribbon& r = ribbons_.back();
        Vector3 p = WorldMatrix(Owner()).MultiplyPoint3x4({});
        if (r.points.empty()) {
            r.points.push_back({p, now, 0});
        } else {
            // The newest point follows the object until it is far enough to keep.
            const Point& anchor =
                r.points.size() >= 2 ? r.points[r.points.size() - 2] : r.points.back();
            float d = Vector3::Distance(anchor.position, p);
            if (r.points.size() < 2 || d >= minVertexDistance) {
                float along =
                    r.points.back().distance + Vector3::Distance(r.points.back().position, p);
                r.points.push_back({p, now, along});
            } else {
                r.points.back() = {p, now, anchor.distance + d};
            }
        }
    }
    // Keep within the point budget, oldest ribbons first.
    int total = PointCount();
    for (Ribbon& r : ribbons_) {
        // The budget is never taken as less than 2, the fewest points that can form a strip.
        while (total > std::max(2, maxPoints) && !r.points.empty()) {
            r.points.pop_front();
            --total;
        }
    }
    // An open ribbon stays even when empty, since Record still has to lay points into it.
    ribbons_.erase(std::remove_if(ribbons_.begin(), ribbons_.end(),
                                  [](const Ribbon& r) { return !r.open && r.points.empty(); }),
                   ribbons_.end());
}

void TrailRenderer::LateUpdate() {
    Record(Time::GameTime());
}

void TrailRenderer::BuildGeometry(GeometrySink& sink, const RenderView& view) const {
    double now = Time::GameTime();
    for (const Ribbon& r : ribbons_) {
        std::size_t n = r.points.size();
        if (n < 2) {
            continue;
        }
        std::uint32_t first = static_cast<std::uint32_t>(sink.vertices.size());
        for (std::size_t i = 0; i < n; ++i) {
            const Point& p = r.points[i];
            // The direction runs from the previous point to the next one, which smooths the
            // corners; the two ends use themselves in place of the missing neighbour.
            Vector3 dir = (i + 1 < n ? r.points[i + 1].position : p.position) -
                          (i > 0 ? r.points[i - 1].position : p.position);
            // t: 0 at the newest point, 1 at the oldest (or at the end of its life).
            float t = time > 0 ? std::clamp(
                                     static_cast<float>((now - p.time) / static_cast<double>(time)),
                                     0.0f, 1.0f)
                               : 1.0f - static_cast<float>(i) / static_cast<float>(n - 1);
            float width = startWidth + (endWidth - startWidth) * t;
            Color c = Color::Lerp(startColor, endColor, t);
            c = {c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a};
            Vector3 normal = alignment == TrailAlignment::Ground ? Vector3::Up() : -view.forward;
            if (alignment == TrailAlignment::View && !view.orthographic) {
                // In perspective the direction to the camera differs from point to point; an
                // orthographic view shares one direction.
                normal = (view.position - p.position).Normalized();
            }
            Vector3 side = Vector3::Cross(normal, dir).Normalized() * (width * 0.5f);
            // The stored distance does not change when older points are dropped, so the texture
            // stays in place on the ribbon. The lower limit prevents a division by zero.
            float v = p.distance / std::max(0.01f, textureLength);
            std::uint32_t packed = PackColor(c);
            sink.Vertex(p.position - side, normal, {0, v}, packed);
            sink.Vertex(p.position + side, normal, {1, v}, packed);
        }
        for (std::uint32_t i = 0; i + 1 < n; ++i) {
            // Each point owns two vertices, so a and a + 1 belong to point i, a + 2 and a + 3 to
            // the next; n points make n - 1 quads.
            std::uint32_t a = first + i * 2;
            sink.indices.insert(sink.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    }
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds b;
    b.Encapsulate(WorldMatrix(Owner()).MultiplyPoint3x4({}));
    float w = std::max(startWidth, endWidth);
    for (const Ribbon& r : ribbons_) {
        for (const Point& p : r.points) {
            b.Encapsulate(p.position);
        }
    }
    // The strip reaches half its width to either side of a point, so a margin of the larger full
    // width covers it.
    b.min -= Vector3{w, w, w};
    b.max += Vector3{w, w, w};
    return b;
}

}  // namespace engine
