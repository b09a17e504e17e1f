/*
 * Tints a UI mesh's vertices with a gradient. ModifyMesh picks the rectangle the gradient spans,
 * turns each vertex position into a fraction of it, asks ColorAt for the colour there and
 * multiplies that into the vertex colour. No vertices are added, so the gradient is sampled just
 * at the vertices the mesh already has. ColorAt reads the component's fields and changes nothing.
 */
#include "engine/ui/effects/UIGradient.h"

#include <algorithm>
#include <cmath>

namespace engine {

CROPLINE_REGISTER_COMPONENT(UIGradient)

void UIGradient::Bind(TypeBuilder<UIGradient>& t) {
    t.Field("direction", &UIGradient::direction)
        .Field("color1", &UIGradient::color1)
        .Field("color2", &UIGradient::color2)
        .Field("color3", &UIGradient::color3)
        .Field("color4", &UIGradient::color4)
        .Field("rotation", &UIGradient::rotation)
        .Field("offset1", &UIGradient::offset1)
        .Field("offset2", &UIGradient::offset2)
        .Field("gradientStyle", &UIGradient::gradientStyle)
        .Field("colorSpace", &UIGradient::colorSpace)
        .Field("ignoreAspectRatio", &UIGradient::ignoreAspectRatio);
}

namespace {

constexpr float kPi = 3.14159265358979f;

// Negative channels become 0 first, because pow of a negative base with a fractional exponent
// gives NaN.
float ToLinear(float c) {
    return std::pow(std::max(0.0f, c), 2.2f);
}
float ToGamma(float c) {
    return std::pow(std::max(0.0f, c), 1.0f / 2.2f);
}

Color Blend(Color a, Color b, float t, bool linear) {
    // Offsets can push t outside 0..1; clamping holds the end colour there.
    t = std::clamp(t, 0.0f, 1.0f);
    if (!linear) {
        return Color::Lerp(a, b, t);
    }
    auto mix = [t](float x, float y) {
        return ToGamma(ToLinear(x) + (ToLinear(y) - ToLinear(x)) * t);
    };
    // Only r, g and b go through the curve; alpha is mixed straight. Black to white at t = 0.5
    // gives about 0.73 per channel here, against 0.5 in the direct blend.
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), a.a + (b.a - a.a) * t};
}

Vector2 Rotate(Vector2 p, float degrees) {
    const float r = degrees * kPi / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

Vector2 Normalize(Vector2 p, const RectF& area) {
    // An area with no width or height puts its points in the middle of the gradient instead of
    // dividing by zero.
    return {area.width > 0.0f ? (p.x - area.x) / area.width : 0.5f,
            area.height > 0.0f ? (p.y - area.y) / area.height : 0.5f};
}

float AspectOf(const RectF& area) {
    return area.height > 0.0f && area.width > 0.0f ? area.width / area.height : 1.0f;
}

}  // namespace

Color UIGradient::ColorAt(Vector2 n, float aspect) const {
    // Any other value, the default Uninitialized included, blends the stored values directly.
    const bool linear = colorSpace == GradientColorSpace::Linear;
    switch (direction) {
        case GradientDirection::Horizontal:
            return Blend(color1, color2, n.x + offset1, linear);
        case GradientDirection::Vertical:
            // n.y is 0 at the bottom, so it is flipped to start color1 at the top.
            return Blend(color1, color2, (1.0f - n.y) + offset1, linear);
        case GradientDirection::Angle: {
            // Widening x by the aspect makes the angle hold in the area's real proportions rather
            // than in a unit square.
            const float sx = ignoreAspectRatio ? 1.0f : aspect;
            const Vector2 p{(n.x - 0.5f) * sx, n.y - 0.5f};
            const Vector2 u = Rotate({1.0f, 0.0f}, rotation);
            // The area's corners project to ±extent along the direction.
            const float extent = 0.5f * (std::fabs(u.x) * sx + std::fabs(u.y));
            // With rotation 45 and sx 1, extent is about 0.707; the top right corner projects to
            // 0.707, giving s = 0.5 and, without offset1, t = 1.
            const float s = extent > 0.0f ? Vector2::Dot(p, u) / (2.0f * extent) : 0.0f;
            return Blend(color1, color2, s + 0.5f + offset1, linear);
        }
        case GradientDirection::Diagonal: {
            const float sx = ignoreAspectRatio ? 1.0f : aspect;
            Vector2 p{(n.x - 0.5f) * sx, n.y - 0.5f};
            // Turning the point by -rotation has the same effect as turning the pattern by
            // +rotation. The division by sx then brings x back to a fraction, so aspect must not
            // be 0 here.
            p = Rotate(p, -rotation);
            p.x /= sx;
            // Subtracting moves the pattern by +offset2; offset1 plays no part in this case.
            const float x = std::clamp(p.x + 0.5f - offset2.x, 0.0f, 1.0f);
            const float y = std::clamp(p.y + 0.5f - offset2.y, 0.0f, 1.0f);
            const Color top = Blend(color1, color2, x, linear);
            const Color bottom = Blend(color3, color4, x, linear);
            return Blend(bottom, top, y, linear);
        }
    }
    // Reached by a direction with no case above. White leaves the vertex colour as it was once
    // multiplied.
    return Color::White();
}

void UIGradient::ModifyMesh(UIMesh& mesh, const RectF& rect, const Graphic&) {
    auto tint = [&](UIVertex& v, const RectF& area) {
        const Color g = ColorAt(Normalize(v.position, area), AspectOf(area));
        v.color = {v.color.r * g.r, v.color.g * g.g, v.color.b * g.b, v.color.a * g.a};
    };
    if (gradientStyle == GradientStyle::Split) {
        const RectF whole = mesh_effects::Bounds(mesh);
        // Split assumes each run of four vertices is one quad.
        const std::size_t quads = mesh.vertices.size() / 4;
        for (std::size_t q = 0; q < quads; ++q) {
            UIVertex* v = &mesh.vertices[q * 4];
            float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
            for (int i = 1; i < 4; ++i) {
                x0 = std::min(x0, v[i].position.x);
                x1 = std::max(x1, v[i].position.x);
                y0 = std::min(y0, v[i].position.y);
                y1 = std::max(y1, v[i].position.y);
            }
            const RectF area{x0, y0, x1 - x0, y1 - y0};
            for (int i = 0; i < 4; ++i) {
                tint(v[i], area);
            }
        }
        // Vertices after the last full four, such as 8 and 9 of 10, use the bounds of the whole
        // mesh.
        for (std::size_t i = quads * 4; i < mesh.vertices.size(); ++i) {
            tint(mesh.vertices[i], whole);
        }
        return;
    }
    const RectF area = gradientStyle == GradientStyle::Fit ? mesh_effects::Bounds(mesh) : rect;
    for (UIVertex& v : mesh.vertices) {
        tint(v, area);
    }
}

}  // namespace engine
