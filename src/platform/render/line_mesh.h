#pragma once
// Triangulates thick polylines in device pixels: one quad per segment, round (or bevelled)
// outer corners with the inner side meeting at the miter point, round caps. Across the
// stroke u runs 0 → 1 (left → right edge), so an anti-aliasing profile texture fades both
// edges; caps and corners fade the same way from their centres.
#include <vector>

#include "platform/render/render_device.h"

namespace engine {

struct StrokePoint {
    Vector2 position;  // device pixels
    float halfWidth = 1;
    Color color;
};

class LineMesh {
public:
    void Clear();
    // capVertices / cornerVertices: extra vertices on each cap's half circle and each
    // corner's arc (0 = butt caps, bevelled corners). A single point makes a dot when capped.
    void AppendStroke(const std::vector<StrokePoint>& points, int capVertices, int cornerVertices);
    void AppendDot(const StrokePoint& p, int segments);

    std::vector<Vertex> vertices;
    std::vector<int> indices;

private:
    int Add(Vector2 position, Color color, float u);
    void Quad(int l0, int r0, int l1, int r1);
    // A fan of triangles from `centre` round an arc of `sweep` radians starting at `from`.
    void Fan(const StrokePoint& centre, float from, float sweep, int segments);
    void Cap(const StrokePoint& p, Vector2 normal, int extra);
    // Joins at points[i]; returns the new left/right vertices of the next segment's start.
    void Corner(const StrokePoint& p, Vector2 d0, Vector2 d1, float reach, int extra, int& left, int& right);
};

}  // namespace engine
