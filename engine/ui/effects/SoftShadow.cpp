/*
 * Fakes a blur by stacking faint layers. For an outer shadow, ModifyMesh lists shifted copies of
 * the graphic, one at the centre and eight on each ring, and puts them beneath the mesh. For an
 * inset one, AddInnerBands appends overlapping plain bands over it. Both take their colour from
 * ShadowColorOver and then cut its alpha with LayerAlpha, so that the full stack, and not each
 * layer, reaches the wanted opacity.
 */
#include "engine/ui/effects/SoftShadow.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Graphic.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(SoftShadow)

void SoftShadow::Bind(TypeBuilder<SoftShadow>& t) {
    t.Field("inset", &SoftShadow::inset)
        .Field("size", &SoftShadow::size)
        .Field("spread", &SoftShadow::spread)
        .Field("offsetAngle", &SoftShadow::offsetAngle)
        .Field("offsetDistance", &SoftShadow::offsetDistance)
        .Field("color", &SoftShadow::color)
        .Field("blendMode", &SoftShadow::blendMode)
        .Field("useCasterAlpha", &SoftShadow::useCasterAlpha)
        .Field("ignoreCasterColor", &SoftShadow::ignoreCasterColor)
        .Field("bleedMode", &SoftShadow::bleedMode);
}

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kRings = 3;       // blur rings beyond the solid core
constexpr int kDirections = 8;  // copies per ring

// Per-layer alpha such that `layers` layers over one another reach `total`.
float LayerAlpha(float total, int layers) {
    total = std::clamp(total, 0.0f, 1.0f);
    if (layers <= 1 || total >= 1.0f) {
        return total;
    }
    // Stacked layers multiply what they let through, so the share is a root and not a division: a
    // total of 0.3 over 3 layers gives about 0.112 each, as 0.888 cubed is 0.7.
    return 1.0f - std::pow(1.0f - total, 1.0f / static_cast<float>(layers));
}

}  // namespace

// The sine is negated because the angle turns clockwise while y points up: 90 degrees at distance
// 8 gives (0, -8).
Vector2 SoftShadow::Offset() const {
    const float a = offsetAngle * kPi / 180.0f;
    return Vector2{std::cos(a), -std::sin(a)} * offsetDistance;
}

Color SoftShadow::ShadowColorOver(Color caster) const {
    Color c = color;
    switch (bleedMode) {
        case ColorBleedMode::ImageColor:
            if (!ignoreCasterColor) {
                c.r *= caster.r;
                c.g *= caster.g;
                c.b *= caster.b;
            }
            break;
        case ColorBleedMode::ShadowColor:
        case ColorBleedMode::Plugin:
            break;
        case ColorBleedMode::Black:
            c.r = c.g = c.b = 0.0f;
            break;
        case ColorBleedMode::White:
            c.r = c.g = c.b = 1.0f;
            break;
    }
    // Applies in every bleed mode: a shadow alpha of 0.3 over a caster at 0.5 gives 0.15.
    if (useCasterAlpha) {
        c.a *= caster.a;
    }
    return c;
}

void SoftShadow::ModifyMesh(UIMesh& mesh, const RectF& rect, const Graphic& graphic) {
    if (color.a <= 0.0f || mesh.vertices.empty()) {
        return;
    }
    if (inset) {
        AddInnerBands(mesh, rect, graphic);
        return;
    }
    const Vector2 centre = Offset();
    const float blur = std::max(0.0f, size);
    const float core = std::max(0.0f, spread);
    std::vector<Vector2> offsets{centre};
    auto ring = [&](float radius) {
        for (int d = 0; d < kDirections; ++d) {
            const float a = 2.0f * kPi * static_cast<float>(d) / kDirections;
            offsets.push_back(centre + Vector2{std::cos(a), std::sin(a)} * radius);
        }
    };
    if (core > 0.0f) {
        ring(core);
    }
    if (blur > 0.0f) {
        // Outermost ring first: it is drawn lowest, under the denser inner layers.
        for (int r = kRings; r >= 1; --r) {
            // With spread 4 and size 30 the radii are 34, 24 and 14.
            ring(core + blur * static_cast<float>(r) / kRings);
        }
    }
    // Counts every copy: with size above 0 and no spread that is 1 + 3 x 8 = 25 layers, so the
    // shares are small.
    const int layers = static_cast<int>(offsets.size());
    // Vertices mostly share one alpha: the layer share is worked out once per alpha.
    float lastAlpha = -1.0f, lastShare = 0.0f;
    mesh_effects::PrependCopiesWith(mesh, offsets, [&](const UIVertex& v, std::size_t) {
        Color c = ShadowColorOver(v.color);
        if (c.a != lastAlpha) {
            lastAlpha = c.a;
            lastShare = LayerAlpha(c.a, layers);
        }
        c.a = lastShare;
        return c;
    });
}

void SoftShadow::AddInnerBands(UIMesh& mesh, const RectF& rect, const Graphic& graphic) const {
    Color c = ShadowColorOver(graphic.color);
    // The three bands overlap at the rim and drop away inwards. With no shift or spread, size 30
    // and alpha 0.3, the opacity is 0.3 up to 10 units in, about 0.21 up to 20 and 0.11 up to 30.
    c.a = LayerAlpha(c.a, kRings);
    const Vector2 shift = Offset();
    // Starts a section with the default texture, so the bands are not drawn with the graphic's
    // own.
    mesh.SetTexture(UITexture{});
    const float blur = std::max(1.0f, size);
    for (int r = 1; r <= kRings; ++r) {
        const float depth = std::max(0.0f, spread) + blur * static_cast<float>(r) / kRings;
        // The lit area: the rectangle pulled in by `depth` and moved with the shadow.
        float hx0 = rect.x + depth + shift.x, hx1 = rect.XMax() - depth + shift.x;
        float hy0 = rect.y + depth + shift.y, hy1 = rect.YMax() - depth + shift.y;
        // The low edge is clamped first because it bounds the high one. For a width of 20 from 0
        // and a depth of 15, the edges 15 and 5 become 15 and 15: the lit area is empty and the
        // side bands meet without overlapping.
        hx0 = std::clamp(hx0, rect.x, rect.XMax());
        hx1 = std::clamp(hx1, hx0, rect.XMax());
        hy0 = std::clamp(hy0, rect.y, rect.YMax());
        hy1 = std::clamp(hy1, hy0, rect.YMax());
        const Vector2 uv{0.5f, 0.5f};
        auto band = [&](float x0, float y0, float x1, float y1) {
            if (x1 > x0 && y1 > y0) {
                mesh.AddRect(x0, y0, x1, y1, uv, uv, c);
            }
        };
        // The upper and lower bands take the full width and the side bands only the height between
        // them, so no corner is darkened twice within a ring.
        band(rect.x, hy1, rect.XMax(), rect.YMax());  // above the lit area
        band(rect.x, rect.y, rect.XMax(), hy0);       // below it
        band(rect.x, hy0, hx0, hy1);                  // left of it
        band(hx1, hy0, rect.XMax(), hy1);             // right of it
    }
}

}  // namespace engine
