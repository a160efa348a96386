/*
 * Plain float value types that own nothing and share no state, with their arithmetic. Vector2 and
 * Vector3 convert to each other implicitly, so flat and spatial code can mix, and the left operand
 * decides the result: Vector2 + Vector3 drops z, Vector3 + Vector2 keeps it. Interpolation holds
 * its factor to 0..1 except in LerpUnclamped.
 */
#pragma once
// Small value types shared by the engine and the game: vectors, colours, rects, 4x4 matrices.
#include <algorithm>
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    // Exact float comparison with no tolerance, so values reached by different arithmetic may
    // compare unequal.
    constexpr bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    // A length of 1e-6 or less gives the zero vector instead of a division by almost nothing, so
    // callers must expect a result of length 0 as well as 1. (3, 4) gives (0.6, 0.8).
    Vector2 normalized() const { float m = magnitude(); return m > 1e-6f ? *this / m : Vector2{}; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { t = std::clamp(t, 0.f, 1.f); return a + (b - a) * t; }
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    // Being implicit, this loses z without a cast wherever a Vector2 is wanted; converting back
    // puts z at 0.
    constexpr operator Vector2() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root when lengths are only compared; the limit must then be squared too, 9
    // for a length of 3.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const { float m = magnitude(); return m > 1e-6f ? *this / m : Vector3{}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: swapping a and b flips the sign. (1, 0, 0) with (0, 1, 0) gives (0, 0, 1).
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Moves `current` toward `target` by at most `maxDelta`, landing on it when nearer.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        const Vector3 d = target - current;
        const float m = d.magnitude();
        // From 0 toward 10 with maxDelta 3 the unit direction d / m is scaled to 3; from 8 the
        // remaining 2 is within reach, so target itself is returned, free of rounding. The m == 0
        // test prevents 0 / 0 when maxDelta is negative.
        return m <= maxDelta || m == 0 ? target : current + d / m * maxDelta;
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { t = std::clamp(t, 0.f, 1.f); return a + (b - a) * t; }
    // t may leave 0..1 and overshoot: from 0 to 10, t = 1.2 gives 12.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
};

struct Color {
    // The default is opaque white, which leaves the other colour unchanged in operator*.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static Color Lerp(Color x, Color y, float t) {
        t = std::clamp(t, 0.f, 1.f);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // From 0..255 components, the way designers write colours.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // 255 becomes 1 and 51 becomes 0.2; components outside 0..255 are not clamped.
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the minimum corner
    // Edges count as inside, so rects sharing an edge both contain a point on it: with x = 0 and
    // width = 10, p.x = 10 passes. A negative width or height contains nothing.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool operator==(const Rect&) const = default;
};

// Multiply degrees by this before std::sin or std::cos, which take radians.
constexpr float Deg2Rad = 3.14159265358979f / 180.f;
constexpr float Rad2Deg = 180.f / 3.14159265358979f;

// Column-major 4x4 matrix; points are column vectors (M * p).
struct Matrix4x4 {
    // Starts as the identity, which is what lets Identity() return {}.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    // Row and column run 0..3 and are not checked; row 0 of column 3, the x translation, is m[12].
    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }

    static Matrix4x4 Identity() { return {}; }
    // Translation * RotationZXY(euler degrees, Unity's order: Z first, then X, then Y) * Scale.
    static Matrix4x4 TRS(Vector3 t, Vector3 eulerDeg, Vector3 s);
    static Matrix4x4 Rotation(Vector3 eulerDeg);
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    Matrix4x4 Inverse() const;
};

inline float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// C#'s Math.Round / Mathf.RoundToInt: ties go to the even neighbour.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace engine
