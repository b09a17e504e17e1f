#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Whether a query sees trigger volumes. Queries ignore them unless asked: a grounded check
// must not stand on a crop spot.
enum class QueryTriggers { Ignore, Collide };

// Queries and settings of the running physics world (PhysicsWorld::Current()). Settings
// belong to that world; without one, queries find nothing and settings are refused (logged).
class Physics {
public:
    static constexpr std::int32_t AllLayers = -1;
    static constexpr std::int32_t LayerBit(int layer) {
        return static_cast<std::int32_t>(1u << static_cast<unsigned>(layer));
    }

    // The nearest collider on a layer of `layerMask` along the ray (direction need not be
    // unit length); false when nothing is hit within maxDistance.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        std::int32_t layerMask = AllLayers,
                        QueryTriggers triggers = QueryTriggers::Ignore);
    static bool Raycast(Vector3 origin, Vector3 direction,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        std::int32_t layerMask = AllLayers,
                        QueryTriggers triggers = QueryTriggers::Ignore);

    // The colliders on a layer of `layerMask` that a box of `halfExtents` about `center`,
    // turned by `rotation`, overlaps by more than a touch, each once, in no set order.
    // Static colliders, bodies and (with QueryTriggers::Collide) trigger volumes are seen
    // as they stand after the last step or SyncTransforms.
    static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                             Quaternion rotation = Quaternion::Identity(),
                                             std::int32_t layerMask = AllLayers,
                                             QueryTriggers triggers = QueryTriggers::Ignore);

    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);

    // Colliders on the two layers (0..31) pass through each other and do not report.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // Reads the pose of every static collider again, after script moved some.
    static void SyncTransforms();
};

}  // namespace engine
