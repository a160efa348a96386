/*
 * Builds, combines, applies and inverts the 4x4 transforms. Rotation makes the turning part, TRS
 * scales it and adds a position, and operator* chains such matrices. MultiplyPoint and
 * MultiplyVector then carry coordinates through the result, and Inverse gives the way back. All of
 * it relies on a new Matrix4x4 starting as the identity, so only the cells that differ are
 * written.
 */
#include "platform/core/math.h"

namespace engine {

Matrix4x4 Matrix4x4::Rotation(Vector3 e) {
    const float cx = std::cos(e.x * Deg2Rad), sx = std::sin(e.x * Deg2Rad);
    const float cy = std::cos(e.y * Deg2Rad), sy = std::sin(e.y * Deg2Rad);
    const float cz = std::cos(e.z * Deg2Rad), sz = std::sin(e.z * Deg2Rad);
    // Each matrix starts as the identity and gets only the four cells of its own plane.
    Matrix4x4 rx, ry, rz;
    rx.at(1, 1) = cx; rx.at(1, 2) = -sx; rx.at(2, 1) = sx; rx.at(2, 2) = cx;
    ry.at(0, 0) = cy; ry.at(0, 2) = sy; ry.at(2, 0) = -sy; ry.at(2, 2) = cy;
    rz.at(0, 0) = cz; rz.at(0, 1) = -sz; rz.at(1, 0) = sz; rz.at(1, 1) = cz;
    // Points are column vectors, so the rightmost factor acts first: Z, then X, then Y. With
    // angles (90, 0, 90) the point (1, 0, 0) goes to (0, 1, 0) by Z and on to (0, 0, 1) by X.
    // Another order gives another orientation.
    return ry * rx * rz;
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Vector3 eulerDeg, Vector3 s) {
    Matrix4x4 r = Rotation(eulerDeg);
    // Scaling column c of the rotation equals multiplying by a scale matrix on the right, so scale
    // acts along the object's own axes before it turns. With t = (5, 0, 0), 90 degrees about Z and
    // s = (2, 1, 1), the point (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (5, 2, 0).
    for (int c = 0; c < 3; ++c) {
        const float k = c == 0 ? s.x : (c == 1 ? s.y : s.z);
        for (int row = 0; row < 3; ++row) r.at(row, c) *= k;
    }
    r.at(0, 3) = t.x; r.at(1, 3) = t.y; r.at(2, 3) = t.z;
    return r;
}

// The result is gathered in a separate matrix, so a = a * b reads no half-written cells. Applied
// to a point, the right operand acts first.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += at(row, k) * o.at(k, col);
            r.at(row, col) = sum;
        }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
    const float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
    const float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
    const float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    // For a plain TRS matrix w is 1 and the division is skipped; a projection gives other values
    // and needs it. A w of 0 has no finite point, so the undivided coordinates are returned.
    return w != 0 && w != 1 ? Vector3{x / w, y / w, z / w} : Vector3{x, y, z};
}

// For directions and offsets: the translation column is left out and there is no divide by w,
// while rotation and scale still apply, so the length may change.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z,
            at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Cofactor expansion; the matrices here are small affine or projection transforms.
    const float* a = m;
    // Signed 3x3 minors, already in transposed position and not yet divided by the determinant.
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Reuses the minors of the first four stored cells; their partners sit four apart because inv
    // is transposed.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 r;
    // A matrix that cannot be inverted, such as one with a scale of 0 on an axis, yields the
    // identity, and the caller gets no other sign of it. Only an exact 0 is caught, so a nearly
    // flat matrix gives very large values.
    if (det == 0) return r;
    det = 1.f / det;
    for (int i = 0; i < 16; ++i) r.m[i] = inv[i] * det;
    return r;
}

}  // namespace engine
