#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/render/Mesh.h"

namespace engine {

// World-space triangles that a renderer generates for one view (sprites, particles,
// trails, text). The renderer uploads them; nothing here touches GL.
struct GeometrySink {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    std::uint32_t Vertex(Vector3 p, Vector3 normal, Vector2 uv, std::uint32_t color) {
        vertices.push_back({p, normal, uv, color});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    // A quad with corners in order around it; uv (u0, v0) at a, (u1, v1) at c.
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal, Vector2 uv0, Vector2 uv1,
              std::uint32_t color) {
        std::uint32_t i0 = Vertex(a, normal, {uv0.x, uv0.y}, color);
        std::uint32_t i1 = Vertex(b, normal, {uv1.x, uv0.y}, color);
        std::uint32_t i2 = Vertex(c, normal, {uv1.x, uv1.y}, color);
        std::uint32_t i3 = Vertex(d, normal, {uv0.x, uv1.y}, color);
        indices.insert(indices.end(), {i0, i1, i2, i0, i2, i3});
    }
};

}  // namespace engine
