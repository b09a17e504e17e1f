/*
 * Builds a Bullet shape from a collider description, with the object's scale worked into its
 * dimensions. Primitives use the scale without its sign and are held to a minimum size, while mesh
 * vertices keep the sign, so a negative scale mirrors them. Mesh data that cannot be used gives
 * null and a text in `problem`. That text may also come with a usable shape, so failure must be
 * judged by the null pointer alone.
 */
#include "engine/physics/internal/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {
namespace {

// Lower limit for half extents, radii and heights, so a zero size or scale still yields a solid
// shape.
constexpr float kMinExtent = 1e-4f;
constexpr float kDefaultMargin = 0.04f;

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// Values other than 0 and 2 mean y; BuildShape clamps the axis before calling.
float AxisOf(Vector3 v, int axis) {
    return axis == 0 ? v.x : axis == 2 ? v.z : v.y;
}

// Box-like shapes keep their margin inside their extents; a thin one needs a thin margin.
template <typename S>
std::unique_ptr<btCollisionShape> WithFittingMargin(std::unique_ptr<S> shape, float smallestHalf) {
    // A smallest half extent of 1 gets the full 0.04, while 0.1 gets 0.025. Bullet adjusts the
    // inner core when the margin changes, so the outer size stays as given.
    shape->setMargin(std::min(kDefaultMargin, smallestHalf * 0.25f));
    return shape;
}

btVector3 ScaledPoint(Vector3 p, Vector3 scale) {
    return {p.x * scale.x, p.y * scale.y, p.z * scale.z};
}

}  // namespace

std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& d, Vector3 scale, bool onBody,
                                             std::unique_ptr<btTriangleMesh>& mesh,
                                             std::string& problem) {
    Vector3 s = Abs(scale);
    switch (d.kind) {
        case ColliderShape::Kind::Box: {
            // size is the full edge length: 2 with a scale of -3 gives a half extent of 3.
            Vector3 half = Vector3::Scale(Abs(d.size), s) * 0.5f;
            half = {std::max(half.x, kMinExtent), std::max(half.y, kMinExtent),
                    std::max(half.z, kMinExtent)};
            float smallest = std::min(half.x, std::min(half.y, half.z));
            return WithFittingMargin(
                std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z)), smallest);
        }
        case ColliderShape::Kind::Sphere: {
            // A Bullet sphere cannot be stretched, so the largest scale wins: radius 0.5 under
            // scale (1,2,4) becomes 2.
            float r = std::fabs(d.radius) * std::max(s.x, std::max(s.y, s.z));
            return std::make_unique<btSphereShape>(std::max(r, kMinExtent));
        }
        case ColliderShape::Kind::Capsule:
        case ColliderShape::Kind::Cylinder: {
            int axis = std::clamp(d.axis, 0, 2);
            // The section must stay round, so the larger of the two scales across the axis sets
            // the radius.
            float across = axis == 0   ? std::max(s.y, s.z)
                           : axis == 1 ? std::max(s.x, s.z)
                                       : std::max(s.x, s.y);
            float r = std::max(std::fabs(d.radius) * across, kMinExtent);
            float h = std::max(std::fabs(d.height) * AxisOf(s, axis), kMinExtent);
            if (d.kind == ColliderShape::Kind::Capsule) {
                // height covers the whole capsule, but Bullet wants only the part between the end
                // centres. Height 2 with radius 0.5 leaves 1; height 0.5 with the same radius
                // leaves 0, which is a sphere of height 1.
                float between = std::max(h - 2.0f * r, 0.0f);  // distance of the two centres
                if (axis == 0) {
                    return std::make_unique<btCapsuleShapeX>(r, between);
                }
                if (axis == 2) {
                    return std::make_unique<btCapsuleShapeZ>(r, between);
                }
                return std::make_unique<btCapsuleShape>(r, between);
            }
            float halfH = h * 0.5f;
            float smallest = std::min(r, halfH);
            // Bullet takes half extents per axis, so halfH must stand at the position of the
            // cylinder's own axis.
            if (axis == 0) {
                return WithFittingMargin(std::make_unique<btCylinderShapeX>(btVector3(halfH, r, r)),
                                         smallest);
            }
            if (axis == 2) {
                return WithFittingMargin(std::make_unique<btCylinderShapeZ>(btVector3(r, r, halfH)),
                                         smallest);
            }
            return WithFittingMargin(std::make_unique<btCylinderShape>(btVector3(r, halfH, r)),
                                     smallest);
        }
        case ColliderShape::Kind::ConvexHull:
        case ColliderShape::Kind::TriangleMesh: {
            if (!d.points || d.points->size() < 3) {
                problem = "a mesh collider needs at least three vertices";
                return nullptr;
            }
            // Bullet's triangle mesh shape is meant for objects that do not move, so on a body the
            // points become a hull. Hollows are then filled and the triangle list is not read.
            bool hull = d.kind == ColliderShape::Kind::ConvexHull || onBody;
            if (hull) {
                auto shape = std::make_unique<btConvexHullShape>();
                for (const Vector3& p : *d.points) {
                    // false puts off the bounding box update, which would otherwise run for each
                    // point; recalcLocalAabb below does it once and must follow the loop.
                    shape->addPoint(ScaledPoint(p, scale), false);
                }
                shape->recalcLocalAabb();
                shape->setMargin(0.01f);
                return shape;
            }
            const std::vector<int>* tris = d.triangles;
            if (!tris || tris->size() < 3) {
                problem = "a mesh collider needs triangles (three vertex indices each)";
                return nullptr;
            }
            // Not a failure: with 7 indices the loop below builds two triangles and stops, as i =
            // 6 fails i + 2 < 7.
            if (tris->size() % 3 != 0) {
                problem = "the triangle list has " + std::to_string(tris->size()) +
                          " indices, not a multiple of three; the last ones are left out";
            }
            auto m = std::make_unique<btTriangleMesh>();
            const int count = static_cast<int>(d.points->size());
            std::size_t bad = 0;
            for (std::size_t i = 0; i + 2 < tris->size(); i += 3) {
                int a = (*tris)[i], b = (*tris)[i + 1], c = (*tris)[i + 2];
                // Checked before the casts, since a negative or too large index would read outside
                // the vertex list. Only the faulty triangle is dropped.
                if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
                    ++bad;
                    continue;
                }
                m->addTriangle(ScaledPoint((*d.points)[static_cast<std::size_t>(a)], scale),
                               ScaledPoint((*d.points)[static_cast<std::size_t>(b)], scale),
                               ScaledPoint((*d.points)[static_cast<std::size_t>(c)], scale));
            }
            // `problem` holds a single message, so this one replaces a note about leftover
            // indices.
            if (bad > 0) {
                problem = std::to_string(bad) +
                          " triangles name vertices that do not exist; they are left out";
            }
            if (m->getNumTriangles() == 0) {
                problem = "the mesh collider has no usable triangle";
                return nullptr;
            }
            // The shape keeps a pointer to the triangles rather than a copy, so they are handed
            // out through `mesh` and the caller must keep them for as long as the shape is used.
            // Other kinds leave `mesh` untouched.
            auto shape = std::make_unique<btBvhTriangleMeshShape>(m.get(), true);
            mesh = std::move(m);
            return shape;
        }
    }
    problem = "unknown collider shape";
    return nullptr;
}

// Volume of the bounding box in the shape's own frame, not of the shape itself: a sphere of radius
// 1 gives 2 × 2 × 2 = 8. An inverted box counts as 0.
float ShapeVolume(const btCollisionShape& shape) {
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 e = hi - lo;
    return static_cast<float>(std::max(e.x(), btScalar(0)) * std::max(e.y(), btScalar(0)) *
                              std::max(e.z(), btScalar(0)));
}

}  // namespace engine::physics_detail
