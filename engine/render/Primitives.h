#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/MeshShape.h"

namespace engine {

// Generated meshes. Get() shares one mesh per description for the life of the process;
// Make() builds a fresh one.
class Primitives {
public:
    static std::shared_ptr<const Mesh> Get(const MeshShapeDesc& desc);
    static std::shared_ptr<Mesh> Make(const MeshShapeDesc& desc);

    // The Terrain shape's surface height at local (x, z), so that colliders and placed
    // objects can follow the same hills the mesh shows.
    static float TerrainHeight(const MeshShapeDesc& desc, float x, float z);
};

}  // namespace engine
