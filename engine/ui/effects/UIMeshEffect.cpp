#include "engine/ui/effects/UIMeshEffect.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(UIMeshEffect)

void UIMeshEffect::Bind(TypeBuilder<UIMeshEffect>&) {}

void UIMeshEffect::ApplyAll(const Graphic& graphic, UIMesh& mesh, const RectF& rect) {
    for (UIMeshEffect* effect : graphic.Owner().GetComponents<UIMeshEffect>()) {
        if (effect->IsActiveAndEnabled()) {
            effect->ModifyMesh(mesh, rect, graphic);
        }
    }
}

namespace mesh_effects {

void PrependCopies(UIMesh& mesh, const std::vector<Vector2>& offsets, Color color,
                   bool useVertexAlpha) {
    PrependCopies(mesh, offsets, [&](const UIVertex& v, std::size_t) {
        return Color{color.r, color.g, color.b, useVertexAlpha ? color.a * v.color.a : color.a};
    });
}

void PrependCopies(UIMesh& mesh, const std::vector<Vector2>& offsets,
                   const std::function<Color(const UIVertex&, std::size_t)>& colorOf) {
    if (offsets.empty() || mesh.vertices.empty()) {
        return;
    }
    const auto count = static_cast<std::uint32_t>(mesh.vertices.size());
    UIMesh out;
    out.vertices.reserve(mesh.vertices.size() * (offsets.size() + 1));
    out.indices.reserve(mesh.indices.size() * (offsets.size() + 1));
    auto copySections = [&](std::uint32_t base) {
        for (const UIMesh::Section& s : mesh.sections) {
            UIMesh::Section copy;
            copy.texture = s.texture;
            copy.firstIndex = static_cast<std::uint32_t>(out.indices.size());
            copy.indexCount = s.indexCount;
            for (std::uint32_t i = 0; i < s.indexCount; ++i) {
                out.indices.push_back(base + mesh.indices[s.firstIndex + i]);
            }
            out.sections.push_back(copy);
        }
    };
    std::uint32_t base = 0;
    for (std::size_t k = 0; k < offsets.size(); ++k) {
        for (const UIVertex& v : mesh.vertices) {
            UIVertex c = v;
            c.position = v.position + offsets[k];
            c.color = colorOf(v, k);
            out.vertices.push_back(c);
        }
        copySections(base);
        base += count;
    }
    out.vertices.insert(out.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    copySections(base);
    mesh.vertices = std::move(out.vertices);
    mesh.indices = std::move(out.indices);
    mesh.sections = std::move(out.sections);
}

RectF Bounds(const UIMesh& mesh) {
    if (mesh.vertices.empty()) {
        return {};
    }
    float x0 = mesh.vertices[0].position.x, x1 = x0;
    float y0 = mesh.vertices[0].position.y, y1 = y0;
    for (const UIVertex& v : mesh.vertices) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace mesh_effects

}  // namespace engine
