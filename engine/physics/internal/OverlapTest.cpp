/*
 * Decides whether two convex shapes touch by trying exact formulas first and a general distance
 * search last. Overlap asks Ordered about the pair, asks again with the shapes swapped when the
 * answer is -1, and turns to Gjk when neither order is covered. Round shapes are reduced to a
 * point or a segment plus a radius, and squared distances are compared with squared radius sums so
 * no square root is needed. Nothing is kept between calls.
 */
#include "engine/physics/internal/OverlapTest.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::physics_detail {
namespace {

struct Segment {
    btVector3 p, q;
};

// Bullet's half height leaves out the round ends, so the segment joins the centres of the two end
// spheres. An upright capsule with radius 0.5 and half height 1 gives (0,-1,0) to (0,1,0), though
// it reaches up to 1.5.
Segment CapsuleAxis(const btCapsuleShape& c, const btTransform& t) {
    btVector3 half(0, 0, 0);
    half[c.getUpAxis()] = c.getHalfHeight();
    return {t(-half), t(half)};
}

// Projects x onto the line and clamps to the ends. For x = (3,4,0) and a segment from the origin
// to (2,0,0), t = 6/4 clamps to 1 and the result is 1 + 16 = 17. A segment without length counts
// as its point p, which also avoids dividing by zero.
btScalar PointSegmentDistance2(const btVector3& x, const Segment& s) {
    btVector3 d = s.q - s.p;
    btScalar len2 = d.length2();
    btScalar t =
        len2 > 0 ? std::clamp((x - s.p).dot(d) / len2, btScalar(0), btScalar(1)) : btScalar(0);
    return (x - (s.p + d * t)).length2();
}

// Closest distance between two segments (Ericson, Real-Time Collision Detection 5.1.9).
btScalar SegmentSegmentDistance2(const Segment& a, const Segment& b) {
    btVector3 d1 = a.q - a.p, d2 = b.q - b.p, r = a.p - b.p;
    btScalar aa = d1.length2(), e = d2.length2(), f = d2.dot(r);
    btScalar s = 0, t = 0;
    const btScalar eps = btScalar(1e-12);
    // Both segments are points, so neither length may be used as a divisor; r already joins the
    // two.
    if (aa <= eps && e <= eps) {
        return r.length2();
    }
    if (aa <= eps) {
        t = std::clamp(f / e, btScalar(0), btScalar(1));
    } else {
        btScalar c = d1.dot(r);
        if (e <= eps) {
            s = std::clamp(-c / aa, btScalar(0), btScalar(1));
        } else {
            // denom nears zero when the segments are parallel. Then s = 0 is as good a start as
            // another, because t and the clamps below settle the rest.
            btScalar bb = d1.dot(d2), denom = aa * e - bb * bb;
            s = denom > eps ? std::clamp((bb * f - c * e) / denom, btScalar(0), btScalar(1))
                            : btScalar(0);
            t = (bb * s + f) / e;
            // The best point on b's line lies past an end of b, so t is pinned there and s is
            // worked out again for that end. With a from (0,0,0) to (2,0,0) and b from (5,1,0) to
            // (7,1,0), s starts at 0 and t is -2.5; pinning t to 0 moves s to 1, and the squared
            // distance is 9 + 1 = 10.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / aa, btScalar(0), btScalar(1));
            } else if (t > 1) {
                t = 1;
                s = std::clamp((bb - c) / aa, btScalar(0), btScalar(1));
            }
        }
    }
    return ((a.p + d1 * s) - (b.p + d2 * t)).length2();
}

// Works in the box's frame, where clamping the centre to the half extents gives the nearest point
// of the box. A centre inside the box is its own nearest point, so the distance is zero and the
// shapes overlap.
bool SphereBox(const btVector3& centre, btScalar r, const btBoxShape& box, const btTransform& tb) {
    btVector3 local = tb.invXform(centre);
    btVector3 half = box.getHalfExtentsWithMargin();
    btVector3 closest(std::clamp(local.x(), -half.x(), half.x()),
                      std::clamp(local.y(), -half.y(), half.y()),
                      std::clamp(local.z(), -half.z(), half.z()));
    return (local - closest).length2() <= r * r;
}

// Separating axis test of two oriented boxes (15 axes).
bool BoxBox(const btBoxShape& a, const btTransform& ta, const btBoxShape& b,
            const btTransform& tb) {
    btVector3 ea = a.getHalfExtentsWithMargin(), eb = b.getHalfExtentsWithMargin();
    btMatrix3x3 ra = ta.getBasis(), rb = tb.getBasis();
    btMatrix3x3 R, absR;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // R[i][j] is the part of b's axis j along a's axis i, which lets the tests below run
            // in a's frame.
            R[i][j] = ra.getColumn(i).dot(rb.getColumn(j));
            // When two edges are nearly parallel their cross product is almost zero, and rounding
            // could then report a false gap. The small addition widens the reach of the boxes, so
            // doubtful cases count as overlap.
            absR[i][j] = std::fabs(R[i][j]) + btScalar(1e-6);
        }
    }
    btVector3 tw = tb.getOrigin() - ta.getOrigin();
    btVector3 t(tw.dot(ra.getColumn(0)), tw.dot(ra.getColumn(1)), tw.dot(ra.getColumn(2)));
    // Face axes of a. One axis with a gap is enough to prove the boxes apart: aligned cubes with
    // half extent 0.5 and centres 1.2 apart along x give 1.2 > 1.
    for (int i = 0; i < 3; ++i) {
        btScalar rA = ea[i], rB = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::fabs(t[i]) > rA + rB) {
            return false;
        }
    }
    for (int j = 0; j < 3; ++j) {
        btScalar rA = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j], rB = eb[j];
        if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > rA + rB) {
            return false;
        }
    }
    // Cross products of one edge from each box. They are not normalised, which is harmless because
    // both sides of the comparison carry the same factor.
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            btScalar rA = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            btScalar rB = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            btScalar d = t[i2] * R[i1][j] - t[i1] * R[i2][j];
            if (std::fabs(d) > rA + rB) {
                return false;
            }
        }
    }
    return true;
}

bool Gjk(const btConvexShape& a, const btTransform& ta, const btConvexShape& b,
         const btTransform& tb) {
    btGjkEpaSolver2::sResults results;
    btVector3 guess = tb.getOrigin() - ta.getOrigin();
    // The search needs a starting direction, and coinciding origins give none, so an arbitrary
    // axis is used.
    if (guess.length2() < btScalar(1e-12)) {
        guess = btVector3(1, 0, 0);
    }
    // The cores without margins: apart by more than both margins means apart.
    if (!btGjkEpaSolver2::Distance(&a, ta, &b, tb, guess, results)) {
        return true;  // the cores overlap
    }
    btScalar gap = (results.witnesses[0] - results.witnesses[1]).length();
    // The margins are added back here. For a sphere or capsule Bullet's margin is the radius, so
    // the same sum serves a sphere against a hull. A gap of 0.07 with two margins of 0.04 still
    // overlaps.
    return gap <= a.getMargin() + b.getMargin();
}

// Returns 1 or 0 for a pair it covers and -1 otherwise. Mixed pairs are covered only with the
// sphere as a, so the caller must also try the other order; a capsule against a box is left to Gjk
// both ways.
int Ordered(const btCollisionShape& a, const btTransform& ta, const btCollisionShape& b,
            const btTransform& tb) {
    const int ka = a.getShapeType(), kb = b.getShapeType();
    if (ka == SPHERE_SHAPE_PROXYTYPE) {
        btScalar ra = static_cast<const btSphereShape&>(a).getRadius();
        const btVector3& ca = ta.getOrigin();
        if (kb == SPHERE_SHAPE_PROXYTYPE) {
            btScalar r = ra + static_cast<const btSphereShape&>(b).getRadius();
            return (ca - tb.getOrigin()).length2() <= r * r;
        }
        if (kb == BOX_SHAPE_PROXYTYPE) {
            return SphereBox(ca, ra, static_cast<const btBoxShape&>(b), tb);
        }
        if (kb == CAPSULE_SHAPE_PROXYTYPE) {
            const auto& c = static_cast<const btCapsuleShape&>(b);
            btScalar r = ra + c.getRadius();
            return PointSegmentDistance2(ca, CapsuleAxis(c, tb)) <= r * r;
        }
    }
    if (ka == CAPSULE_SHAPE_PROXYTYPE && kb == CAPSULE_SHAPE_PROXYTYPE) {
        const auto& ca = static_cast<const btCapsuleShape&>(a);
        const auto& cb = static_cast<const btCapsuleShape&>(b);
        btScalar r = ca.getRadius() + cb.getRadius();
        return SegmentSegmentDistance2(CapsuleAxis(ca, ta), CapsuleAxis(cb, tb)) <= r * r;
    }
    if (ka == BOX_SHAPE_PROXYTYPE && kb == BOX_SHAPE_PROXYTYPE) {
        return BoxBox(static_cast<const btBoxShape&>(a), ta, static_cast<const btBoxShape&>(b), tb);
    }
    return -1;
}

}  // namespace

int Overlap(const btCollisionShape& a, const btTransform& ta, const btCollisionShape& b,
            const btTransform& tb) {
    // This has to come first, because the casts to btConvexShape below are valid only for convex
    // shapes.
    if (!a.isConvex() || !b.isConvex()) {
        return -1;
    }
    int r = Ordered(a, ta, b, tb);
    if (r < 0) {
        r = Ordered(b, tb, a, ta);
    }
    if (r < 0) {
        r = Gjk(static_cast<const btConvexShape&>(a), ta, static_cast<const btConvexShape&>(b), tb)
                ? 1
                : 0;
    }
    return r;
}

}  // namespace engine::physics_detail
