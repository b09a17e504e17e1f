/*
 * Holds a mesh's vertex and index lists and offers them as a triangle surface or a convex hull.
 */
#include "engine/physics/MeshCollider.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(MeshCollider)

void MeshCollider::Bind(TypeBuilder<MeshCollider>& t) {
    t.Field("vertices", &MeshCollider::vertices_)
        .Field("triangles", &MeshCollider::triangles_)
        .Field("convex", &MeshCollider::convex_);
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    // The old and new lists are not compared, so passing the same mesh again still rebuilds.
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    if (convex_ != convex) {
        convex_ = convex;
        ShapeChanged();
    }
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape s;
    s.kind = convex_ ? ColliderShape::Kind::ConvexHull : ColliderShape::Kind::TriangleMesh;
    s.center = Center();
    // Points at this component's own lists without copying, so the result must not outlive the
    // collider.
    s.points = &vertices_;
    s.triangles = &triangles_;
    return s;
}

}  // namespace engine
