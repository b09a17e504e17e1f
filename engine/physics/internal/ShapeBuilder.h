#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>
#include <string>

#include "engine/core/math/Vector3.h"
#include "engine/physics/ColliderShape.h"

namespace engine::physics_detail {

// Makes the Bullet shape of a collider at the object's lossy scale. Meshes on bodies become
// their convex hull. Null (and `problem` says why) when nothing usable is described; a
// usable shape may still come with a `problem` worth a warning (bad triangles left out).
std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& shape, Vector3 scale, bool onBody,
                                             std::unique_ptr<btTriangleMesh>& mesh,
                                             std::string& problem);

// A rough volume for weighting centres of mass.
float ShapeVolume(const btCollisionShape& shape);

}  // namespace engine::physics_detail
