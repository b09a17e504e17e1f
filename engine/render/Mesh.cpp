/*
 * Packs colours into 32-bit vertex values and back, takes each new mesh's id from an atomic
 * counter, and rebuilds bounds only when RecalculateBounds is called.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {
namespace {
std::atomic<std::uint64_t> nextMeshId{1};

// Out-of-range values are clamped so they cannot spill into the neighbouring byte; 0.5 gives
// 127.5, which rounds to 128.
std::uint32_t Channel(float v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

std::uint32_t PackColor(Color c) {
    return Channel(c.r) | (Channel(c.g) << 8) | (Channel(c.b) << 16) | (Channel(c.a) << 24);
}

Color UnpackColor(std::uint32_t p) {
    return {static_cast<float>(p & 0xffu) / 255.0f, static_cast<float>((p >> 8) & 0xffu) / 255.0f,
            static_cast<float>((p >> 16) & 0xffu) / 255.0f, static_cast<float>(p >> 24) / 255.0f};
}

Mesh::Mesh() : id_(nextMeshId++) {}

void Mesh::RecalculateBounds() {
    bounds_ = Bounds{};
    for (const MeshVertex& v : vertices) {
        bounds_.Encapsulate(v.position);
    }
}

}  // namespace engine
