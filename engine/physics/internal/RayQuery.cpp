/*
 * Finds the nearest hit in two stages: the broadphase gathers objects whose bounds the ray may
 * cross, then the accepted ones are tested shape by shape. RayHit carries the nearest fraction so
 * far into each test, so a later shape replaces the result only when it is nearer, and the
 * candidates need no sorting. Distances are fractions of the whole vector from → to, not lengths.
 * Poses are rigid, so a fraction found in a shape's own frame holds in the world too.
 */
#include "engine/physics/internal/RayQuery.h"

#include <cmath>
#include <vector>

namespace engine::physics_detail {
namespace {

// Broadphase visitor that only stores what it is shown. The constructor fills the fields Bullet's
// tree walk reads to test the ray against bounding boxes; from and to must differ, or the
// direction cannot be normalised.
struct Candidates : btBroadphaseRayCallback {
    Candidates(const btVector3& from, const btVector3& to) {
        btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            // A ray with no movement on an axis would divide by zero, so a huge inverse is used
            // instead.
            m_rayDirectionInverse[i] =
                dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0 ? 1u : 0u;
        }
        // The direction has unit length, so this is the length of the ray: 10 for a ray from the
        // origin to (0,0,10).
        m_lambda_max = dir.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        // Returning true keeps the walk going.
        return true;
    }
    std::vector<const btCollisionObject*> objects;
};

// Ray p + t·d (t in [0, 1]) against shapes in their own frame. Each returns the entering
// hit with t below `best`, updating best and the outward normal; a ray starting inside a
// shape does not hit it.
bool Box(const btVector3& p, const btVector3& d, const btVector3& half, btScalar& best,
         btVector3& n) {
    // The ray is inside the box while it is between both faces on each axis, from the latest entry
    // tNear to the earliest exit tFar. With half extents 1, p = (-3,0,0) and d = (4,0,0), x gives
    // 0.5 to 1, so the hit is at 0.5 with normal (-1,0,0).
    btScalar tNear = -BT_LARGE_FLOAT, tFar = BT_LARGE_FLOAT;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // Parallel to these two faces: the ray either stays between them, which sets no limit, or
        // misses the box.
        if (std::fabs(d[i]) < btScalar(1e-12)) {
            if (p[i] < -half[i] || p[i] > half[i]) {
                return false;
            }
            continue;
        }
        btScalar t1 = (-half[i] - p[i]) / d[i], t2 = (half[i] - p[i]) / d[i];
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        if (t1 > tNear) {
            tNear = t1;
            // The axis entered last is the face that is hit, and it decides the normal.
            axis = i;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) {
            return false;
        }
    }
    // A negative tNear means the ray starts inside the box or the box lies behind it; no axis
    // means the ray has no direction.
    if (axis < 0 || tNear < 0 || tNear >= best) {
        return false;
    }
    best = tNear;
    n.setZero();
    n[axis] = d[axis] > 0 ? -1 : 1;
    return true;
}

// The smaller root t of a·t² + 2b·t + k = 0 (a > 0), where it is real and in [0, best):
// where a ray enters a round surface.
bool EnteringRoot(btScalar a, btScalar b, btScalar k, btScalar best, btScalar& t) {
    // Because b is half the linear coefficient, the usual factors 4 and 2 drop out. For a unit
    // sphere at the origin, p = (-3,0,0) and d = (4,0,0), a = 16, b = -12 and k = 8, so disc = 16
    // and t = (12 - 4) / 16 = 0.5.
    btScalar disc = b * b - a * k;
    if (disc < 0) {
        return false;
    }
    t = (-b - std::sqrt(disc)) / a;
    return !(t < 0 || t >= best);
}

bool Sphere(const btVector3& p, const btVector3& d, const btVector3& c, btScalar r, btScalar& best,
            btVector3& n) {
    btVector3 m = p - c;
    // k is the squared distance of the start from the centre less r², hence negative inside. A
    // start exactly on the surface gives k = 0 and hits at t = 0 when heading inwards.
    btScalar a = d.dot(d), b = m.dot(d), k = m.dot(m) - r * r;
    if (k < 0 || a == 0) {
        return false;  // starts inside
    }
    btScalar t = 0;
    if (!EnteringRoot(a, b, k, best, t)) {
        return false;
    }
    best = t;
    n = (m + d * t).normalized();
    return true;
}

// The side of a cylinder of radius r about `axis`, between ±h along it.
bool Tube(const btVector3& p, const btVector3& d, int axis, btScalar r, btScalar h, btScalar& best,
          btVector3& n) {
    // u and v span the plane across the axis, where the side is a circle and the ray is solved as
    // in Sphere.
    int u = (axis + 1) % 3, v = (axis + 2) % 3;
    btScalar a = d[u] * d[u] + d[v] * d[v];
    btScalar b = p[u] * d[u] + p[v] * d[v];
    btScalar k = p[u] * p[u] + p[v] * p[v] - r * r;
    // A ray along the axis never crosses the side, and one starting within the radius cannot enter
    // through it.
    if (a < btScalar(1e-12) || k < 0) {
        return false;
    }
    btScalar t = 0;
    if (!EnteringRoot(a, b, k, best, t)) {
        return false;
    }
    // The circle test treats the cylinder as endless, so a hit beyond ±h is dropped and left to
    // the caps or end spheres.
    btScalar along = p[axis] + d[axis] * t;
    if (along < -h || along > h) {
        return false;
    }
    best = t;
    n.setZero();
    n[u] = p[u] + d[u] * t;
    n[v] = p[v] + d[v] * t;
    n.normalize();
    return true;
}

bool Caps(const btVector3& p, const btVector3& d, int axis, btScalar r, btScalar h, btScalar& best,
          btVector3& n) {
    if (std::fabs(d[axis]) < btScalar(1e-12)) {
        return false;
    }
    bool hit = false;
    for (btScalar side : {-h, h}) {
        // With h = 1, a start at 3 on the axis and a movement of -4, the upper cap is met at (1 -
        // 3) / -4 = 0.5. The lower cap is skipped because the ray would reach it from inside.
        btScalar t = (side - p[axis]) / d[axis];
        if (t < 0 || t >= best || (side > 0) == (d[axis] > 0)) {
            continue;  // behind, farther, or reaching the cap from inside
        }
        btVector3 q = p + d * t;
        int u = (axis + 1) % 3, v = (axis + 2) % 3;
        // The cap's plane has no edge, so the point must also lie within the radius.
        if (q[u] * q[u] + q[v] * q[v] <= r * r) {
            best = t;
            n.setZero();
            n[axis] = side > 0 ? 1 : -1;
            hit = true;
        }
    }
    return hit;
}

// 1: hit, 0: miss, -1: not a primitive this file knows.
int Primitive(const btCollisionShape* shape, const btVector3& p, const btVector3& d, btScalar& best,
              btVector3& n) {
    switch (shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            return Box(p, d, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(),
                       best, n);
        case SPHERE_SHAPE_PROXYTYPE:
            return Sphere(p, d, btVector3(0, 0, 0),
                          static_cast<const btSphereShape*>(shape)->getRadius(), best, n);
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto* c = static_cast<const btCapsuleShape*>(shape);
            int axis = c->getUpAxis();
            btScalar r = c->getRadius(), h = c->getHalfHeight();
            btVector3 end(0, 0, 0);
            // The tube and both end spheres share best and n, so whichever is nearest remains.
            // Each call stands before `|| hit`; the other way round, an earlier hit would skip it.
            bool hit = Tube(p, d, axis, r, h, best, n);
            end[axis] = h;
            hit = Sphere(p, d, end, r, best, n) || hit;
            end[axis] = -h;
            hit = Sphere(p, d, end, r, best, n) || hit;
            return hit;
        }
        case CYLINDER_SHAPE_PROXYTYPE: {
            const auto* c = static_cast<const btCylinderShape*>(shape);
            int axis = c->getUpAxis();
            btScalar h = c->getHalfExtentsWithMargin()[axis];
            btScalar r = c->getRadius();
            bool hit = Tube(p, d, axis, r, h, best, n);
            hit = Caps(p, d, axis, r, h, best, n) || hit;
            return hit;
        }
        default:
            return -1;
    }
}

// One convex or concave shape at `pose`; updates hit when nearer.
void TestShape(const btCollisionObject* object, const btCollisionShape* shape,
               const btTransform& pose, int child, const btVector3& from, const btVector3& to,
               RayHit& hit) {
    btVector3 p = pose.invXform(from);
    btVector3 d = pose.invXform(to) - p;
    // Starting from the nearest fraction so far makes farther hits count as misses. It begins at 1
    // and the tests need t < best, so a primitive touched exactly at `to` is not reported.
    btScalar best = hit.fraction;
    btVector3 n;
    int r = Primitive(shape, p, d, best, n);
    if (r == 1) {
        hit.object = object;
        hit.child = child;
        hit.fraction = best;
        hit.normal = pose.getBasis() * n;
        hit.point = from + (to - from) * best;
        return;
    }
    // A miss on a known primitive is final; only unknown shapes go on to Bullet's own test.
    if (r == 0) {
        return;
    }
    btCollisionWorld::ClosestRayResultCallback cb(from, to);
    // Lets Bullet discard whatever lies beyond the hit already found. The pose is passed
    // separately from the object, so a compound child is tested where it stands.
    cb.m_closestHitFraction = hit.fraction;
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to),
                                    const_cast<btCollisionObject*>(object), shape, pose, cb);
    if (cb.hasHit() && cb.m_closestHitFraction < hit.fraction) {
        hit.object = object;
        hit.child = child;
        hit.fraction = cb.m_closestHitFraction;
        hit.normal = cb.m_hitNormalWorld.normalized();
        hit.point = cb.m_hitPointWorld;
    }
}

}  // namespace

// `out` is reset first, so on a miss it holds the defaults with a null object. `accept` is asked
// with -1 for the object as a whole, and refusing there also rules out its children.
bool CastRay(const btCollisionWorld& world, const btVector3& from, const btVector3& to, int group,
             int mask, const std::function<bool(const btCollisionObject*, int)>& accept,
             RayHit& out) {
    out = RayHit{};
    // A ray this short has no usable direction for Candidates.
    if ((to - from).length2() < btScalar(1e-16)) {
        return false;
    }
    Candidates candidates(from, to);
    const_cast<btCollisionWorld&>(world).getBroadphase()->rayTest(from, to, candidates);
    for (const btCollisionObject* o : candidates.objects) {
        const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
        // Both sides must agree: the object's group must be in `mask`, and `group` in the object's
        // own mask. An object in group 2 is skipped when mask is 1. `accept` comes last, so it
        // sees only objects that passed the filters.
        if (!proxy || (proxy->m_collisionFilterGroup & mask) == 0 ||
            (group & proxy->m_collisionFilterMask) == 0 || !accept(o, -1)) {
            continue;
        }
        const btCollisionShape* shape = o->getCollisionShape();
        const btTransform& pose = o->getWorldTransform();
        if (shape->isCompound()) {
            const auto* compound = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < compound->getNumChildShapes(); ++i) {
                if (accept(o, i)) {
                    TestShape(o, compound->getChildShape(i), pose * compound->getChildTransform(i),
                              i, from, to, out);
                }
            }
        } else {
            TestShape(o, shape, pose, -1, from, to, out);
        }
    }
    return out.object != nullptr;
}

}  // namespace engine::physics_detail
