#pragma once
// Triangulates thick polylines in device pixels: one quad per segment, round (or bevelled)
// outer corners with the inner side meeting at the miter point, round caps. Every outer
// edge gets a one-pixel feather fading to transparent, so strokes are smooth without a
// texture (which software rasterisers fill several times slower).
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
    // A cross-section of the stroke: feather, edge, edge, feather, from left to right.
    struct Section {
        int outerLeft, left, right, outerRight;
    };
    int Add(Vector2 position, Color color);
    Section Across(const StrokePoint& p, Vector2 normal);
    Section Lerp(const Section& a, const Section& b, float t);
    void Band(int a0, int a1, int b0, int b1);
    // `fromCentre` / `toCentre`: a cap's centre vertex lying on that end's edge (or -1); the
    // quad is fanned from it, so no triangle edge runs past a vertex (a T-junction leaves
    // pinholes in a software rasteriser).
    void Quad(const Section& from, const Section& to, int fromCentre = -1, int toCentre = -1);
    void CoreBand(const Section& a, const Section& b, int aCentre, int bCentre);
    // A feathered fan round an arc of `sweep` radians starting at angle `from`; returns its centre.
    int Fan(const StrokePoint& centre, float from, float sweep, int segments);
    int Cap(const StrokePoint& p, Vector2 normal, int extra);
    // Ends the segment arriving at p along d0 and returns the section leaving along d1.
    Section Corner(const StrokePoint& p, Vector2 d0, Vector2 d1, float reach, int extra, const Section& arriving,
                   int arrivingCentre);
};

}  // namespace engine
