#pragma once
// A thick polyline through world-space points: width multiplier × a width that goes from
// startWidth to endWidth, colour from startColor to endColor, rounded caps and corners,
// optionally a tiled pattern (dashes) repeated along its length.
#include <string>
#include <vector>

#include "platform/render/renderer.h"

namespace engine {

enum class LinePattern { Solid, Dashed, Dotted };

// What a named line material gives a line, as a tinted texture would: its colour shows
// while the line's own colour is left at white (an explicit colour, such as a wrong
// line's red, replaces it), and its pattern.
struct LineMaterialLook {
    Color color = Color::white();
    LinePattern pattern = LinePattern::Solid;
    // The colour the line runs to at its end (a gradient); none while its alpha is 0.
    Color endColor{0, 0, 0, 0};
    float widthScale = 1;
    // A wider translucent stroke under the line (a glow); none while its alpha is 0.
    Color glow{0, 0, 0, 0};
    float glowWidth = 2.2f;  // times the line's width
};

class LineRenderer : public ComponentOf<LineRenderer, Renderer> {
public:
    ENGINE_COMPONENT(LineRenderer)

    float widthMultiplier = 1;
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = Color::white(), endColor = Color::white();
    int numCapVertices = 6;
    int numCornerVertices = 6;
    LinePattern pattern = LinePattern::Solid;
    float patternLength = 0.4f;  // world length of one dash + gap
    bool useWorldSpace = true;   // false: points are in the object's local space
    std::string materialName;    // skin of the line (shop); see DefineMaterial
    // A soft copy drawn under the line, moved by shadowOffset (world units); none while its
    // alpha is 0. Its alpha follows the line's along the way.
    Color shadowColor{0, 0, 0, 0};
    Vector2 shadowOffset{};

    // Registers the look of a material name for every line that uses it.
    static void DefineMaterial(const std::string& name, LineMaterialLook look);
    static const LineMaterialLook* FindMaterial(const std::string& name);

    int positionCount() const { return static_cast<int>(points_.size()); }
    void SetPositionCount(int n) { points_.resize(n < 0 ? 0 : static_cast<std::size_t>(n)); }
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points) { points_ = points; }
    const std::vector<Vector3>& positions() const { return points_; }
    // Points in world space whatever useWorldSpace says.
    std::vector<Vector3> worldPositions() const;

    // Unity's LineRenderer.color shorthand: both ends at once.
    void SetColor(Color c) { startColor = endColor = c; }
    Color GetColor() const { return startColor; }

    void Draw(RenderDevice& device, const Camera& camera) const override;
    Vector3 boundsCenter() const override;
    float boundsExtent() const override;

private:
    std::vector<Vector3> points_;
};

}  // namespace engine
