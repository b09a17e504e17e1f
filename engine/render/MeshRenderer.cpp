#include "engine/render/MeshRenderer.h"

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

std::shared_ptr<const Mesh> MeshRenderer::GetMesh() const {
    if (custom_) {
        return custom_;
    }
    if (shape == MeshShape::None) {
        return nullptr;
    }
    MeshShapeDesc desc{shape, size, segments, uvScale, seed};
    if (!cached_ || !(desc == cachedDesc_)) {
        cached_ = Primitives::Get(desc);
        cachedDesc_ = desc;
    }
    return cached_;
}

Bounds MeshRenderer::WorldBounds() const {
    auto mesh = GetMesh();
    if (!mesh) {
        return {};
    }
    return mesh->GetBounds().Transformed(WorldMatrix(Owner()));
}

}  // namespace engine
