#include "content/mask_outline.h"

#include <cmath>
#include <unordered_map>

namespace smile {

using engine::Vector2;

namespace {

struct Edge {
    int x0, y0, x1, y1;
    bool used = false;
};

std::int64_t Key(int x, int y) { return (static_cast<std::int64_t>(y) << 32) | static_cast<std::uint32_t>(x); }

// Pixel edges between a counted pixel and one that is not, directed so the counted pixel
// lies to the right when y grows downwards (clockwise round each pixel on screen).
std::vector<Edge> BoundaryEdges(const std::vector<std::uint8_t>& alpha, int w, int h, std::uint8_t threshold) {
    auto in = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && alpha[y * w + x] >= threshold; };
    std::vector<Edge> edges;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!in(x, y)) continue;
            if (!in(x, y - 1)) edges.push_back({x, y, x + 1, y});
            if (!in(x + 1, y)) edges.push_back({x + 1, y, x + 1, y + 1});
            if (!in(x, y + 1)) edges.push_back({x + 1, y + 1, x, y + 1});
            if (!in(x - 1, y)) edges.push_back({x, y + 1, x, y});
        }
    return edges;
}

// At a corner where two counted pixels touch only diagonally, two edges leave the same
// point; turning the same way each time keeps the loops from crossing.
int PickNext(const std::vector<Edge>& edges, const std::vector<int>& from, const Edge& in) {
    int best = -1;
    int bestTurn = 3;
    const int dx = in.x1 - in.x0, dy = in.y1 - in.y0;
    for (int i : from) {
        if (edges[i].used) continue;
        const int ex = edges[i].x1 - edges[i].x0, ey = edges[i].y1 - edges[i].y0;
        const int cross = dx * ey - dy * ex;  // > 0: a right turn on screen
        const int turn = cross > 0 ? 0 : (cross == 0 ? 1 : 2);
        if (turn < bestTurn) {
            bestTurn = turn;
            best = i;
        }
    }
    return best;
}

std::vector<std::vector<Vector2>> Loops(std::vector<Edge>& edges) {
    std::unordered_map<std::int64_t, std::vector<int>> starts;
    for (int i = 0; i < static_cast<int>(edges.size()); ++i) starts[Key(edges[i].x0, edges[i].y0)].push_back(i);
    std::vector<std::vector<Vector2>> loops;
    for (auto& first : edges) {
        if (first.used) continue;
        std::vector<Vector2> loop;
        Edge* e = &first;
        while (e && !e->used) {
            e->used = true;
            loop.emplace_back(static_cast<float>(e->x0), static_cast<float>(e->y0));
            const int next = PickNext(edges, starts[Key(e->x1, e->y1)], *e);
            e = next < 0 ? nullptr : &edges[next];
        }
        loops.push_back(std::move(loop));
    }
    return loops;
}

float DistanceToLine(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len = ab.magnitude();
    if (len == 0) return (p - a).magnitude();
    return std::fabs(ab.x * (p.y - a.y) - ab.y * (p.x - a.x)) / len;
}

void Simplify(const std::vector<Vector2>& pts, std::size_t a, std::size_t b, float tolerance, std::vector<Vector2>& out) {
    float worst = 0;
    std::size_t at = a;
    for (std::size_t i = a + 1; i < b; ++i)
        if (const float d = DistanceToLine(pts[i], pts[a], pts[b]); d > worst) {
            worst = d;
            at = i;
        }
    if (worst <= tolerance) {
        out.push_back(pts[a]);
        return;
    }
    Simplify(pts, a, at, tolerance, out);
    Simplify(pts, at, b, tolerance, out);
}

// A closed loop split at its far point, each half simplified; at least a triangle stays.
std::vector<Vector2> SimplifyLoop(const std::vector<Vector2>& loop, float tolerance) {
    if (loop.size() < 4) return loop;
    std::size_t far = 0;
    for (std::size_t i = 1; i < loop.size(); ++i)
        if ((loop[i] - loop[0]).magnitude() > (loop[far] - loop[0]).magnitude()) far = i;
    std::vector<Vector2> closed = loop;
    closed.push_back(loop[0]);
    std::vector<Vector2> out;
    Simplify(closed, 0, far, tolerance, out);
    Simplify(closed, far, closed.size() - 1, tolerance, out);
    return out.size() < 3 ? loop : out;
}

}  // namespace

std::vector<Vector2> MaskOutline::Trace(const std::vector<std::uint8_t>& alpha, int width, int height,
                                        std::uint8_t threshold, float tolerance) {
    std::vector<Edge> edges = BoundaryEdges(alpha, width, height, threshold);
    std::vector<std::vector<Vector2>> loops = Loops(edges);
    std::vector<Vector2> path, starts;
    // Each loop closed on its own start, the next reached by a bridge; walking the bridges
    // back at the end makes each of them cross twice, which even-odd filling cancels.
    for (const auto& loop : loops) {
        std::vector<Vector2> simple = SimplifyLoop(loop, tolerance);
        path.insert(path.end(), simple.begin(), simple.end());
        path.push_back(simple.front());
        starts.push_back(simple.front());
    }
    // The closing edge walks the first bridge back.
    for (std::size_t i = starts.size(); i-- > 2;) path.push_back(starts[i - 1]);
    return path;
}

}  // namespace smile
