#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Bounds.h"

namespace engine {

// One vertex as the GPU reads it: 36 bytes, colour packed as RGBA8 (r in the low byte).
struct MeshVertex {
    Vector3 position;
    Vector3 normal{0, 1, 0};
    Vector2 uv;
    std::uint32_t color = 0xffffffffu;
};

std::uint32_t PackColor(Color c);
Color UnpackColor(std::uint32_t packed);

// Triangles in object space. Front faces wind clockwise as seen from outside (the
// engine's left-handed convention). A mesh is immutable once shared: renderers hold it
// through shared_ptr<const Mesh>, and code that changes a shape makes a new mesh.
class Mesh {
public:
    Mesh();
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    // Unique for the life of the process; the GPU copy is found by it.
    std::uint64_t Id() const { return id_; }
    const Bounds& GetBounds() const { return bounds_; }
    void RecalculateBounds();
    std::size_t TriangleCount() const { return indices.size() / 3; }

private:
    std::uint64_t id_;
    Bounds bounds_;
};

}  // namespace engine
