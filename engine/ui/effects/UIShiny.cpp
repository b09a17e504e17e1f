/*
 * Lights a moving band on a mesh, cutting triangles where the band's edges cross them. Update
 * passes the frame's time to Advance, which turns elapsed_ into effectFactor. ModifyMesh projects
 * each vertex onto the sweep direction to get its place s, and lights it by Intensity(s).
 * ModifyMesh works out the band's centre and core with the same formulas as Intensity; the two
 * must change together, or the cuts no longer fall where the light bends.
 */
#include "engine/ui/effects/UIShiny.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(UIShiny)

void UIShiny::Bind(TypeBuilder<UIShiny>& t) {
    t.Field("effectFactor", &UIShiny::effectFactor)
        .Field("width", &UIShiny::width)
        .Field("rotation", &UIShiny::rotation)
        .Field("softness", &UIShiny::softness)
        .Field("brightness", &UIShiny::brightness)
        .Field("gloss", &UIShiny::gloss)
        .Field("effectArea", &UIShiny::effectArea)
        .Field("play", &UIShiny::play)
        .Field("loop", &UIShiny::loop)
        .Field("duration", &UIShiny::duration)
        .Field("loopDelay", &UIShiny::loopDelay)
        .Field("updateMode", &UIShiny::updateMode);
}

namespace {

constexpr float kPi = 3.14159265358979f;

// Position, uv and colour move by the same fraction, so a point put on an edge looks just as that
// edge did there before the cut.
UIVertex Mix(const UIVertex& a, const UIVertex& b, float t) {
    UIVertex v;
    v.position = a.position + (b.position - a.position) * t;
    v.uv = a.uv + (b.uv - a.uv) * t;
    v.color = Color::Lerp(a.color, b.color, t);
    return v;
}

// Holds the unlit vertex. Light is added after the last cut, so corners mixed from others are not
// lit twice.
struct Corner {
    UIVertex v;
    float s;  // place across the area
};
using Polygon = std::vector<Corner>;

// Splits a convex polygon at s = cut into the parts below and above it.
void Split(const Polygon& poly, float cut, Polygon& below, Polygon& above) {
    // The outputs are emptied before `poly` is read, so neither may be the same object as `poly`.
    below.clear();
    above.clear();
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Corner& a = poly[i];
        const Corner& b = poly[(i + 1) % poly.size()];
        (a.s < cut ? below : above).push_back(a);
        // The ends lie on different sides, so b.s - a.s is not 0. From 0.2 to 0.6 with a cut at
        // 0.3, t is 0.25. The new corner goes to both parts, which leaves no gap, and its s is set
        // to the cut itself to avoid rounding drift.
        if ((a.s < cut) != (b.s < cut)) {
            const float t = (cut - a.s) / (b.s - a.s);
            Corner c{Mix(a.v, b.v, t), cut};
            below.push_back(c);
            above.push_back(c);
        }
    }
}

}  // namespace

void UIShiny::OnEnable() {
    // Each enable starts the sweep over; effectFactor keeps its old value until the next Advance.
    elapsed_ = 0.0f;
}

void UIShiny::Update() {
    if (!play) {
        return;
    }
    Advance(updateMode == EffectUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime()
                                                         : Time::DeltaTime());
}

void UIShiny::Advance(float seconds) {
    // Checked here as well as in Update because Advance is public. With play off, effectFactor
    // stays where it was set by hand.
    if (!play) {
        return;
    }
    elapsed_ += seconds;
    // With no duration the band goes straight to its end place, which also avoids dividing by zero
    // below.
    if (duration <= 0.0f) {
        effectFactor = 1.0f;
        return;
    }
    float t = elapsed_;
    if (loop) {
        // With duration 2 and loopDelay 1 the cycle is 3 seconds: at 4 seconds t is 1 and the
        // factor 0.5, while at 5.5 seconds t is 2.5 and the factor stays at 1 through the delay.
        const float cycle = duration + std::max(0.0f, loopDelay);
        t = std::fmod(elapsed_, cycle);
    }
    effectFactor = std::min(1.0f, t / duration);
}

float UIShiny::Intensity(float s) const {
    const float half = std::max(0.0f, width) * 0.5f;
    if (half <= 0.0f) {
        return 0.0f;
    }
    // Factor 0 puts the band's leading edge at s = 0, and factor 1 its trailing edge at s = 1.
    // With width 0.192 the centre runs from -0.096 to 1.096.
    const float centre = -half + std::clamp(effectFactor, 0.0f, 1.0f) * (1.0f + 2.0f * half);
    const float core = half * (1.0f - std::clamp(softness, 0.0f, 1.0f));
    const float d = std::fabs(s - centre);
    if (d <= core) {
        return brightness;
    }
    if (d >= half) {
        return 0.0f;
    }
    // A linear fade from the core to the edge. At softness 0 the core equals half, and one of the
    // two tests above has returned by now, so the divisor is not 0.
    return brightness * (half - d) / (half - core);
}

void UIShiny::ModifyMesh(UIMesh& mesh, const RectF& rect, const Graphic&) {
    // From here on width is positive, so `half` below matches the one in Intensity, which also
    // limits width to 0 or more.
    if (mesh.vertices.empty() || brightness <= 0.0f || width <= 0.0f) {
        return;
    }
    const float r = rotation * kPi / 180.0f;
    const Vector2 u{std::cos(r), std::sin(r)};
    const RectF fit = mesh_effects::Bounds(mesh);
    const std::size_t quads = mesh.vertices.size() / 4;

    // Areas: one for the whole mesh, or one per quad.
    std::vector<RectF> areas;
    if (effectArea == ShineEffectArea::Character) {
        for (std::size_t q = 0; q < quads; ++q) {
            RectF a{mesh.vertices[q * 4].position.x, mesh.vertices[q * 4].position.y, 0, 0};
            float x1 = a.x, y1 = a.y;
            for (std::size_t i = q * 4; i < q * 4 + 4; ++i) {
                a.x = std::min(a.x, mesh.vertices[i].position.x);
                a.y = std::min(a.y, mesh.vertices[i].position.y);
                x1 = std::max(x1, mesh.vertices[i].position.x);
                y1 = std::max(y1, mesh.vertices[i].position.y);
            }
            a.width = x1 - a.x;
            a.height = y1 - a.y;
            areas.push_back(a);
        }
    }
    // In Character mode this is the layout rectangle, used for vertices that belong to no full
    // quad.
    const RectF whole = effectArea == ShineEffectArea::Fit ? fit : rect;
    auto areaOf = [&](std::uint32_t vertex) -> const RectF& {
        return effectArea == ShineEffectArea::Character && vertex / 4 < areas.size()
                   ? areas[vertex / 4]
                   : whole;
    };
    // Projects the area's four corners on the direction and places p between the extremes. At
    // rotation 0, an area from x 10 to 110 puts x = 35 at 0.25. An area with no extent along the
    // direction gives 0.5.
    auto place = [&](Vector2 p, const RectF& area) {
        const float c0 = Vector2::Dot({area.x, area.y}, u);
        const float c1 = Vector2::Dot({area.XMax(), area.y}, u);
        const float c2 = Vector2::Dot({area.x, area.YMax()}, u);
        const float c3 = Vector2::Dot({area.XMax(), area.YMax()}, u);
        const float lo = std::min({c0, c1, c2, c3}), hi = std::max({c0, c1, c2, c3});
        return hi > lo ? (Vector2::Dot(p, u) - lo) / (hi - lo) : 0.5f;
    };
    // Alpha is left alone. With f = 0.85 and gloss 0.25 a channel of 0.4 becomes 0.4 * 1.85 +
    // 0.2125 = 0.9525.
    auto light = [&](UIVertex v, float s) {
        const float f = Intensity(s);
        if (f > 0.0f) {
            v.color.r = v.color.r * (1.0f + f) + gloss * f;
            v.color.g = v.color.g * (1.0f + f) + gloss * f;
            v.color.b = v.color.b * (1.0f + f) + gloss * f;
        }
        return v;
    };

    const float half = width * 0.5f;
    const float centre = -half + std::clamp(effectFactor, 0.0f, 1.0f) * (1.0f + 2.0f * half);
    const float core = half * (1.0f - std::clamp(softness, 0.0f, 1.0f));
    // The light is linear in s between neighbouring cuts, so vertices on them are enough to carry
    // it. At softness 1 the middle two meet at the centre, where the peak needs a vertex.
    const float cuts[4] = {centre - half, centre - core, centre + core, centre + half};

    std::vector<float> placeOf(mesh.vertices.size());
    for (std::uint32_t i = 0; i < mesh.vertices.size(); ++i) {
        placeOf[i] = place(mesh.vertices[i].position, areaOf(i));
    }
    UIMesh out;
    out.vertices.reserve(mesh.vertices.size());
    // The lit originals go in first and keep their numbers, so triangles that are not cut can
    // reuse their indices unchanged.
    for (std::uint32_t i = 0; i < mesh.vertices.size(); ++i) {
        out.vertices.push_back(light(mesh.vertices[i], placeOf[i]));
    }
    Polygon below, above;
    for (const UIMesh::Section& section : mesh.sections) {
        UIMesh::Section s = section;
        s.firstIndex = static_cast<std::uint32_t>(out.indices.size());
        // One or two indices left over after the last full triangle are dropped.
        for (std::uint32_t k = 0; k + 2 < section.indexCount; k += 3) {
            const std::uint32_t tri[3] = {mesh.indices[section.firstIndex + k],
                                          mesh.indices[section.firstIndex + k + 1],
                                          mesh.indices[section.firstIndex + k + 2]};
            const float lo = std::min({placeOf[tri[0]], placeOf[tri[1]], placeOf[tri[2]]});
            const float hi = std::max({placeOf[tri[0]], placeOf[tri[1]], placeOf[tri[2]]});
            bool crossed = false;
            for (float c : cuts) {
                // Strict comparisons: a triangle that merely touches an edge of the band stays
                // whole.
                crossed = crossed || (lo < c && hi > c);
            }
            if (!crossed) {
                out.indices.insert(out.indices.end(), tri, tri + 3);
                continue;
            }
            // Cut the triangle at every edge of the band, then fan each piece.
            std::vector<Polygon> pieces{{{mesh.vertices[tri[0]], placeOf[tri[0]]},
                                         {mesh.vertices[tri[1]], placeOf[tri[1]]},
                                         {mesh.vertices[tri[2]], placeOf[tri[2]]}}};
            // Each cut works on the pieces the earlier ones left, so one triangle can end up as as
            // many as five strips.
            for (float c : cuts) {
                std::vector<Polygon> next;
                for (const Polygon& p : pieces) {
                    Split(p, c, below, above);
                    // Fewer than three corners means the polygon only touched the cut, and there
                    // is no area to draw.
                    if (below.size() >= 3) {
                        next.push_back(below);
                    }
                    if (above.size() >= 3) {
                        next.push_back(above);
                    }
                }
                pieces = std::move(next);
            }
            for (const Polygon& p : pieces) {
                const auto base = static_cast<std::uint32_t>(out.vertices.size());
                for (const Corner& c : p) {
                    out.vertices.push_back(light(c.v, c.s));
                }
                // Cutting a convex polygon leaves convex pieces, so a fan from the first corner
                // covers each one: five corners give three triangles.
                for (std::uint32_t i = 1; i + 1 < p.size(); ++i) {
                    out.indices.insert(out.indices.end(), {base, base + i, base + i + 1});
                }
            }
        }
        s.indexCount = static_cast<std::uint32_t>(out.indices.size()) - s.firstIndex;
        out.sections.push_back(s);
    }
    // Replaced only now, since the cutting above reads the unlit vertices and old indices from
    // `mesh`.
    mesh.vertices = std::move(out.vertices);
    mesh.indices = std::move(out.indices);
    mesh.sections = std::move(out.sections);
}

}  // namespace engine
