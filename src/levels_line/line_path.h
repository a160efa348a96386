#pragma once
// Point lists of the line levels' shapes: the curve that bends round a level's centre, and
// the middle of a drawn line, where a wrong line carries its cross.
#include <vector>

#include "platform/core/math.h"

namespace smile {
using namespace engine;

class LinePath {
public:
    // The quadratic Bézier curve from a to b with control point c, at t = 0, 1/segments, …
    // stepped as a float while t ≤ 1: with 12 segments, 13 points from a to b.
    static std::vector<Vector3> Curve(Vector3 a, Vector3 c, Vector3 b, float segments);
    // The point halfway along the polyline by length; the first point of a single one.
    static Vector3 Middle(const std::vector<Vector3>& points);
};

}  // namespace smile
