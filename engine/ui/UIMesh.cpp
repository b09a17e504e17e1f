/*
 * Collects vertices and indices in shared arrays, with sections marking which run of indices uses
 * which texture. SetTexture chooses the section, and each Add method appends its geometry and then
 * calls Close to count the new indices into it.
 */
#include "engine/ui/UIMesh.h"

namespace engine {

void UIMesh::SetTexture(const UITexture& texture) {
    if (!sections.empty() && sections.back().texture == texture) {
        return;
    }
    // A section with no geometry yet is given the new texture, so repeated calls leave no empty
    // sections behind.
    if (!sections.empty() && sections.back().indexCount == 0) {
        sections.back().texture = texture;
        return;
    }
    Section s;
    s.texture = texture;
    s.firstIndex = static_cast<std::uint32_t>(indices.size());
    sections.push_back(s);
}

// Geometry added before any SetTexture gets a default section, whose first index of 0 covers the
// indices just appended.
void UIMesh::Close(std::uint32_t added) {
    if (sections.empty()) {
        sections.push_back(Section{});
    }
    sections.back().indexCount += added;
}

void UIMesh::AddQuad(const Vector2 p[4], const Vector2 uv[4], Color color) {
    const Color c[4] = {color, color, color, color};
    AddQuad(p, uv, c);
}

void UIMesh::AddQuad(const Vector2 p[4], const Vector2 uv[4], const Color c[4]) {
    auto base = static_cast<std::uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) {
        vertices.push_back({p[i], uv[i], c[i]});
    }
    const std::uint32_t idx[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    indices.insert(indices.end(), idx, idx + 6);
    Close(6);
}

void UIMesh::AddRect(float x0, float y0, float x1, float y1, Vector2 uv0, Vector2 uv1,
                     Color color) {
    const Vector2 p[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    const Vector2 uv[4] = {{uv0.x, uv0.y}, {uv0.x, uv1.y}, {uv1.x, uv1.y}, {uv1.x, uv0.y}};
    AddQuad(p, uv, color);
}

// `uvs` must be at least as long as `points`. Five points give three triangles, or nine indices;
// fewer than three points add nothing.
void UIMesh::AddFan(const std::vector<Vector2>& points, const std::vector<Vector2>& uvs,
                    Color color) {
    if (points.size() < 3) {
        return;
    }
    auto base = static_cast<std::uint32_t>(vertices.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        vertices.push_back({points[i], uvs[i], color});
    }
    std::uint32_t added = 0;
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
        indices.push_back(base);
        indices.push_back(base + i);
        indices.push_back(base + i + 1);
        added += 3;
    }
    Close(added);
}

}  // namespace engine
