#pragma once

#include <btBulletCollisionCommon.h>

#include <functional>

namespace engine::physics_detail {

struct RayHit {
    const btCollisionObject* object = nullptr;
    int child = -1;         // compound child index; -1 for a plain shape
    btScalar fraction = 1;  // along from → to
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 1, 0};
};

// The nearest hit along from → to among the objects of `world` that pass the broadphase
// group and mask and `accept` (called per object, and per child of a compound with its
// index). Boxes, spheres, capsules and cylinders are intersected exactly; Bullet's own
// iterative ray test loses centimetres on large boxes, which would make wheels jitter on
// a ground slab. Meshes and hulls use Bullet's test.
bool CastRay(const btCollisionWorld& world, const btVector3& from, const btVector3& to, int group,
             int mask, const std::function<bool(const btCollisionObject*, int)>& accept,
             RayHit& out);

}  // namespace engine::physics_detail
