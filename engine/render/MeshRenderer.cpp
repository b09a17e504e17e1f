#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Primitives.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(MeshRenderer)

void MeshRenderer::Bind(TypeBuilder<MeshRenderer>& t) {
    t.Field("shape", &MeshRenderer::shape)
        .Field("size", &MeshRenderer::size)
        .Field("segments", &MeshRenderer::segments)
        .Field("uvScale", &MeshRenderer::uvScale)
        .Field("seed", &MeshRenderer::seed)
        .Field("isStatic", &MeshRenderer::isStatic);
}

const Mesh* MeshRenderer::PeekMesh() const {
    if (custom_) {
        return custom_.get();
    }
    if (shape == MeshShape::None) {
        return nullptr;
    }
    MeshShapeDesc desc{shape, size, segments, uvScale, seed};
    if (!cached_ || !(desc == cachedDesc_)) {
        cached_ = Primitives::Get(desc);
        cachedDesc_ = desc;
    }
    return cached_.get();
}

std::shared_ptr<const Mesh> MeshRenderer::GetMesh() const {
    if (custom_) {
        return custom_;
    }
    return PeekMesh() ? cached_ : nullptr;
}

namespace {

// Segments of the far version of a shape; equal to `segments` when it gains nothing.
int FarSegments(MeshShape shape, int segments) {
    switch (shape) {
        case MeshShape::Sphere:
        case MeshShape::Cylinder:
        case MeshShape::Cone:
            // Half the outline's corners, never under eight: still round at a few
            // dozen pixels across.
            return segments > 8 ? std::max(8, segments / 2) : segments;
        case MeshShape::Terrain:
            // The hills keep their shape at half the grid; flat planes gain nothing.
            return segments > 16 ? std::max(16, segments / 2) : segments;
        default:
            return segments;
    }
}

}  // namespace

std::shared_ptr<const Mesh> MeshRenderer::GetFarMesh() const {
    if (custom_ || shape == MeshShape::None) {
        return GetMesh();
    }
    int far = FarSegments(shape, segments);
    if (far == segments) {
        return GetMesh();
    }
    MeshShapeDesc desc{shape, size, far, uvScale, seed};
    if (!cachedFar_ || !(desc == cachedFarDesc_)) {
        cachedFar_ = Primitives::Get(desc);
        cachedFarDesc_ = desc;
    }
    return cachedFar_;
}

Bounds MeshRenderer::WorldBounds() const {
    auto mesh = GetMesh();
    if (!mesh) {
        return {};
    }
    return mesh->GetBounds().Transformed(WorldMatrix(Owner()));
}

}  // namespace engine
