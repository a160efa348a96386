#pragma once
// Seeded random numbers with Unity's ranges: Range(int a, int b) is in [a, b) and
// Range(float a, float b) includes both ends.
#include <cstdint>
#include <random>

#include "platform/core/math.h"

namespace engine {

class Random {
public:
    static void InitState(std::uint32_t seed) { engine() = std::mt19937(seed); }
    static int Range(int a, int b) {
        if (a == b) return a;
        if (a > b) std::swap(a, b);  // Unity tolerates reversed bounds
        return std::uniform_int_distribution<int>(a, b - 1)(engine());
    }
    static float Range(float a, float b) {
        if (a > b) std::swap(a, b);
        return a + (b - a) * value();
    }
    // In [0, 1], both ends included.
    static float value() { return static_cast<float>(engine()()) / static_cast<float>(std::mt19937::max()); }
    static Vector2 insideUnitCircle() {
        for (;;) {
            Vector2 p{Range(-1.f, 1.f), Range(-1.f, 1.f)};
            if (p.x * p.x + p.y * p.y <= 1) return p;
        }
    }
    static Vector3 insideUnitSphere() {
        for (;;) {
            Vector3 p{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
            if (Vector3::Dot(p, p) <= 1) return p;
        }
    }

private:
    static std::mt19937& engine() {
        static std::mt19937 e{12345u};
        return e;
    }
};

}  // namespace engine
