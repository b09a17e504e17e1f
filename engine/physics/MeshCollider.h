#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// Triangles (terrain, buildings) or, with `convex`, the convex hull of the points. A mesh
// that belongs to a Rigidbody always uses its hull, as moving bodies need convex shapes;
// a trigger should be convex too, since a bare triangle surface has no inside.
class MeshCollider : public Collider {
    CROPLINE_COMPONENT(MeshCollider, Collider)
public:
    const std::vector<Vector3>& Vertices() const { return vertices_; }
    const std::vector<int>& Triangles() const { return triangles_; }
    // Three vertex indices per triangle; bad indices are reported and their triangles left out.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    bool Convex() const { return convex_; }
    void SetConvex(bool convex);
    ColliderShape Shape() const override;

    static void Bind(TypeBuilder<MeshCollider>& t);

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    bool convex_ = false;
};

}  // namespace engine
