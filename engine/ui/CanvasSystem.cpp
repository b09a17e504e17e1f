/*
 * Turns the laid-out UI elements into one list of vertices, indices and batches per frame.
 * EndFrame updates the layout first, because BuildDrawList walks the elements it produces. Each
 * element's graphic fills a scratch mesh, effects reshape it, meshes outside their clip are
 * dropped, and the rest go to screen space at the end of the list. A closing pass adds the font
 * atlases, whose pixels are final only once every glyph has been requested.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>

#include "engine/core/FrameOrder.h"
#include "engine/core/SystemRegistry.h"
#include "engine/core/Time.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIMesh.h"
#include "engine/ui/effects/UIMeshEffect.h"

namespace engine {

CanvasSystem::CanvasSystem() = default;

// Atlas entries in the list point at pixels owned by the fonts, so none are left behind.
CanvasSystem::~CanvasSystem() {
    MutableUIDrawList().Clear();
}

void CanvasSystem::EndFrame() {
    UILayout::Update();
    BuildDrawList(Time::DeltaTime(), Time::UnscaledDeltaTime());
}

namespace {

UIClipRect ClipOf(const UIElement& e) {
    if (!e.clipped) {
        return {};
    }
    // A fully clipped element is culled before this; keep the area positive.
    return {e.clip.x, e.clip.y, std::max(e.clip.width, 1e-3f), std::max(e.clip.height, 1e-3f)};
}

// Mesh effects (shadows, outlines, gradients) on the graphic's object change its geometry.
void ApplyEffects(const Graphic& g, UIMesh& mesh, const RectF& rect) {
    // ApplyAll takes the graphic rather than one effect, so it runs once however many effects the
    // object carries.
    for (const auto& c : g.Owner().Components()) {
        if (c->Type().IsA(UIMeshEffect::StaticType())) {
            UIMeshEffect::ApplyAll(g, mesh, rect);
            return;
        }
    }
}

bool Culled(const UIElement& e, const UIMesh& mesh) {
    if (!e.clipped) {
        return false;
    }
    if (e.clip.width <= 0.0f || e.clip.height <= 0.0f) {
        return true;
    }
    // Cull only when every vertex lies off one side of the clip.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const UIVertex& v : mesh.vertices) {
        Vector2 p = e.screen.Apply(v.position);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // This compares bounding boxes, so a rotated mesh near a corner of the clip may be kept though
    // nothing of it shows.
    return !RectF{x0, y0, x1 - x0, y1 - y0}.Overlaps(e.clip);
}

}  // namespace

void CanvasSystem::BuildDrawList(float gameDelta, float realDelta) {
    UIDrawList& list = MutableUIDrawList();
    list.Clear();
    // Kept between calls to reuse its buffers, so this function must not be re-entered.
    static UIMesh mesh;
    for (const UIElement& e : UILayout::Elements()) {
        Graphic* g = e.graphic;
        // Fades advance before the alpha test; otherwise a graphic at alpha 0 would be skipped
        // each frame and could never fade in.
        g->AdvanceFade(gameDelta, realDelta);
        const Color tint = g->Tint();
        const float alpha = e.alpha * tint.a;
        if (alpha <= 0.0f) {
            continue;
        }
        mesh.Clear();
        g->Populate(mesh, e.rect, e.pixelScale);
        ApplyEffects(*g, mesh, e.rect);
        if (mesh.indices.empty() || Culled(e, mesh)) {
            continue;
        }
        // Mesh indices count from 0 within the mesh: with 40 vertices already listed, index 2
        // becomes 42.
        const auto base = static_cast<std::uint32_t>(list.vertices.size());
        for (const UIVertex& v : mesh.vertices) {
            UIVertex out;
            out.position = e.screen.Apply(v.position);
            out.uv = v.uv;
            out.color = {v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b,
                         v.color.a * alpha};
            list.vertices.push_back(out);
        }
        const UIClipRect clip = ClipOf(e);
        for (const UIMesh::Section& s : mesh.sections) {
            if (s.indexCount == 0) {
                continue;
            }
            // Only the last batch can be extended. Joining an earlier one with the same texture
            // would draw this section beneath elements that come between them.
            if (list.batches.empty() || !(list.batches.back().texture == s.texture) ||
                !(list.batches.back().clip == clip)) {
                UIDrawBatch b;
                b.texture = s.texture;
                b.clip = clip;
                b.firstIndex = static_cast<std::uint32_t>(list.indices.size());
                list.batches.push_back(b);
            }
            for (std::uint32_t i = 0; i < s.indexCount; ++i) {
                list.indices.push_back(base + mesh.indices[s.firstIndex + i]);
            }
            list.batches.back().indexCount += s.indexCount;
        }
    }
    // Font atlases: their final versions (glyphs were added while building) and pixels.
    for (UIDrawBatch& b : list.batches) {
        if (b.texture.kind != UITexture::Kind::FontAtlas) {
            continue;
        }
        Font* font = Font::FindByAtlas(b.texture.id);
        if (!font) {
            continue;
        }
        UIFontAtlas atlas = font->Atlas();
        b.texture.version = atlas.version;
        // Several batches can share an atlas, which is listed once.
        bool listed = std::any_of(list.atlases.begin(), list.atlases.end(),
                                  [&](const UIFontAtlas& a) { return a.id == atlas.id; });
        if (!listed) {
            list.atlases.push_back(atlas);
        }
    }
}

CROPLINE_REGISTER_SYSTEM(CanvasSystem, "ui-canvas", engine::frame_order::kCanvasSystem, false)

}  // namespace engine
