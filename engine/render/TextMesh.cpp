/*
 * Lays out a string with a baked font and emits it as glyph quads in the world. Size and
 * BuildGeometry both go through Relayout, which keeps the last layout in mutable members and
 * redoes it only after a change of font, text or alignment. The layout is in font pixels; dividing
 * lineHeight by the font's own line height gives the factor to world units.
 */
#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/AssetLookup.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(TextMesh)

void TextMesh::Bind(TypeBuilder<TextMesh>& t) {
    t.Field("text", &TextMesh::text)
        .Field("font", &TextMesh::font)
        .Field("lineHeight", &TextMesh::lineHeight)
        .Field("anchor", &TextMesh::anchor)
        .Field("alignment", &TextMesh::alignment)
        .Field("faceCamera", &TextMesh::faceCamera)
        .Method("SetText", &TextMesh::SetText);
}

const BakedFont* TextMesh::UsedFont() const {
    if (const BakedFont* f = LookupOnce(font, missingFont_)) {
        return f;
    }
    // Fetched once and then held by the shared pointer, so the raw pointer returned here stays
    // valid as long as this component lives.
    if (!defaultFont_) {
        defaultFont_ = BakedFont::Default();
    }
    return defaultFont_.get();
}

void TextMesh::Relayout() const {
    const BakedFont* f = UsedFont();
    // The font is compared by address. lineHeight and anchor are left out because they are applied
    // to the finished layout later, so changing them needs no new one.
    if (f == laidOutFont_ && text == laidOut_ && alignment == laidOutAlignment_) {
        return;
    }
    laidOutFont_ = f;
    laidOut_ = text;
    laidOutAlignment_ = alignment;
    quads_.clear();
    layoutSize_ = {};
    if (f) {
        layoutSize_ = f->Layout(text, alignment, quads_);
    }
}

Vector2 TextMesh::Size() const {
    Relayout();
    const BakedFont* f = laidOutFont_;
    if (!f || f->LineHeight() <= 0) {
        return {};
    }
    float s = lineHeight / f->LineHeight();
    return layoutSize_ * s;
}

const Texture* TextMesh::TextureOverride() const {
    const BakedFont* f = UsedFont();
    return f ? f->Atlas().get() : nullptr;
}

void TextMesh::BuildGeometry(GeometrySink& sink, const RenderView& view) const {
    Relayout();
    const BakedFont* f = laidOutFont_;
    if (!f || quads_.empty() || f->LineHeight() <= 0) {
        return;
    }
    Matrix4 world = WorldMatrix(Owner());
    Vector3 right, up;
    BillboardAxes(faceCamera ? BillboardMode::FaceCamera : BillboardMode::None, world, view, right,
                  up);
    Vector3 origin = world.MultiplyPoint3x4({});
    float s = lineHeight / f->LineHeight();
    // An anchor value of 5 gives column 2 and row 1: ox is then the full width and oy half the
    // height.
    int col = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    // Layout pixels run right and down from the block's top left; the anchor picks the
    // point of the block that sits on the object's origin.
    float ox = layoutSize_.x * 0.5f * static_cast<float>(col);
    float oy = layoutSize_.y * 0.5f * static_cast<float>(row);
    // With right along +X and up along +Y the cross product is +Z, so the minus turns the normal
    // to the readable -Z side.
    Vector3 normal = -Vector3::Cross(right, up).Normalized();
    std::uint32_t packed = PackColor(color);
    for (const GlyphQuad& q : quads_) {
        auto at = [&](float x, float y) {
            return origin + right * ((x - ox) * s) + up * ((oy - y) * s);
        };
        // The atlas is uploaded with its top row at v = 1.
        sink.Quad(at(q.x0, q.y1), at(q.x1, q.y1), at(q.x1, q.y0), at(q.x0, q.y0), normal,
                  {q.u0, 1.0f - q.v1}, {q.u1, 1.0f - q.v0}, packed);
    }
}

Bounds TextMesh::WorldBounds() const {
    Matrix4 world = WorldMatrix(Owner());
    Vector2 size = Size();
    Vector3 c = world.MultiplyPoint3x4({});
    Vector3 ext = world.MultiplyVector({size.x, size.y, 0});
    float r = std::max(std::fabs(ext.x), std::max(std::fabs(ext.y), std::fabs(ext.z)));
    // The half extent is the full text size, since a corner anchor puts the whole block on one
    // side of the origin.
    r = std::max(r, std::max(size.x, size.y));
    return Bounds::FromCenterSize(c, {r * 2, r * 2, r * 2});
}

}  // namespace engine
