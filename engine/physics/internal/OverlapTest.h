#pragma once

#include <btBulletCollisionCommon.h>

namespace engine::physics_detail {

// Whether two convex shapes at their poses overlap (touching counts): 1 yes, 0 no, −1 when
// a shape is not convex (meshes), which Bullet's own algorithms then decide. Spheres,
// boxes and capsules are tested in closed form; other convex pairs by GJK distance without
// penetration depth, which is all a trigger needs.
int Overlap(const btCollisionShape& a, const btTransform& ta, const btCollisionShape& b,
            const btTransform& tb);

}  // namespace engine::physics_detail
