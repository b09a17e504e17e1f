#pragma once

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine {

// A 4×4 matrix, column-major as GL reads it: m[column * 4 + row]. Projections follow the
// engine's left-handed, Y-up world (+Z forward) and map depth to GL's -1..1.
struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4 Identity() { return {}; }
    static Matrix4 Translation(Vector3 t);
    static Matrix4 Scale(Vector3 s);
    static Matrix4 Rotation(Quaternion q);
    // Translation × rotation × scale: scale first, then rotate, then move.
    static Matrix4 TRS(Vector3 t, Quaternion r, Vector3 s);
    // The inverse of a pose without scale (a camera's or a light's view).
    static Matrix4 View(Vector3 position, Quaternion rotation);
    static Matrix4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4 Orthographic(float left, float right, float bottom, float top, float nearPlane,
                                float farPlane);

    float& At(int row, int column) { return m[column * 4 + row]; }
    float At(int row, int column) const { return m[column * 4 + row]; }

    Matrix4 operator*(const Matrix4& o) const;
    // Point with the perspective divide.
    Vector3 MultiplyPoint(Vector3 p) const;
    // Point of an affine transform (no divide).
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    // x, y, z, w of the point (x, y, z, 1).
    void MultiplyHomogeneous(Vector3 p, float out[4]) const;
    Matrix4 Inverse() const;
    Matrix4 Transposed() const;
};

}  // namespace engine
