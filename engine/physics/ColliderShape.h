#pragma once

#include <vector>

#include "engine/core/math/Vector3.h"

namespace engine {

// The volume a collider covers, in its object's local space before the object's scale.
// Capsules and cylinders stand along `axis` (0 = X, 1 = Y, 2 = Z); hulls and meshes point
// at their collider's own point and triangle lists.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Cylinder, ConvexHull, TriangleMesh };

    Kind kind = Kind::Box;
    Vector3 center;
    Vector3 size{1, 1, 1};  // Box: full edge lengths
    float radius = 0.5f;    // Sphere, Capsule, Cylinder
    float height = 2.0f;    // Capsule (end to end), Cylinder
    int axis = 1;
    const std::vector<Vector3>* points = nullptr;  // ConvexHull, TriangleMesh
    const std::vector<int>* triangles = nullptr;   // TriangleMesh: three indices each
};

}  // namespace engine
