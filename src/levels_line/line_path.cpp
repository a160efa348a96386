#include "levels_line/line_path.h"

#include <algorithm>

namespace smile {

std::vector<Vector3> LinePath::Curve(Vector3 a, Vector3 c, Vector3 b, float segments) {
    std::vector<Vector3> points;
    if (segments <= 0) return {a, b};
    const float step = 1 / segments;
    for (float t = 0; t <= 1; t += step) {
        const float u = std::clamp(t, 0.f, 1.f);
        points.push_back(Vector3::Lerp(Vector3::Lerp(a, c, u), Vector3::Lerp(c, b, u), u));
    }
    // Float steps stop a hair short of 1, or a whole step short for some counts: the curve
    // still ends on b.
    if (Vector3::Distance(points.back(), b) < 1e-4f)
        points.back() = b;
    else
        points.push_back(b);
    return points;
}

Vector3 LinePath::Middle(const std::vector<Vector3>& points) {
    if (points.empty()) return {};
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += Vector3::Distance(points[i - 1], points[i]);
    float left = total / 2;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float span = Vector3::Distance(points[i - 1], points[i]);
        if (span >= left && span > 0) return Vector3::Lerp(points[i - 1], points[i], left / span);
        left -= span;
    }
    return points.back();
}

}  // namespace smile
