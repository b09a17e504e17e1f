#pragma once

#include "engine/core/TypeBuilder.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine {

// The procedural shapes a MeshRenderer can draw. Each fills a box of `size` centred on the
// object: Box; Cylinder and Cone stand along Y (Cone's apex up); Sphere is an ellipsoid;
// Plane and Terrain lie in XZ facing up (Terrain's size.y is its hill height); Quad stands
// in XY facing -Z; Cross is two upright quads crossed at right angles, one face each, for
// a double-sided material (crop plants, bushes); Roof is a gabled prism along X with its ridge up.
enum class MeshShape { None, Box, Cylinder, Sphere, Cone, Plane, Quad, Terrain, Cross, Roof };
CROPLINE_ENUM(MeshShape, "None", "Box", "Cylinder", "Sphere", "Cone", "Plane", "Quad", "Terrain",
              "Cross", "Roof")

// Everything that selects one generated mesh; equal descriptions share one mesh.
struct MeshShapeDesc {
    MeshShape shape = MeshShape::Box;
    Vector3 size{1, 1, 1};
    int segments = 24;      // round shapes: around; Plane and Terrain: cells per side
    Vector2 uvScale{1, 1};  // texture repeats across the shape
    int seed = 0;           // Terrain: the hills' layout
    bool operator==(const MeshShapeDesc&) const = default;
};

}  // namespace engine
