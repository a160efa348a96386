#pragma once
#include <string>

#include "platform/render/ui/graphic.h"

namespace engine {

struct TextStyle;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A UI text in the rounded game font (emoji fall back to the colour emoji font), wrapped
// to its rect's width unless `wrap` is off; `bestFit` shrinks it to fit the rect, down to
// `minFontSize` at the smallest.
class Text : public ComponentOf<Text, Graphic> {
public:
    ENGINE_COMPONENT(Text)

    std::string text;
    int fontSize = 60;  // canvas units
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bestFit = false;
    int minFontSize = 1;
    bool wrap = true;
    bool outline = false;
    Color outlineColor = Color(0, 0, 0, 0.5f);

    void SetText(const std::string& t) { text = t; }

    void DrawGraphic(RenderDevice& device, const Canvas& canvas, float alpha) const override;
    // The rect the letters take, in the same local units as rectTransform()->rect().
    Rect LettersRect(RenderDevice& device, const Canvas& canvas) const;

private:
    TextStyle StyleFor(float size, float scale, float rectWidth, Color letters) const;
    // The largest size up to fontSize at which the text fits the rect.
    float FitSize(RenderDevice& device, Rect r, float scale) const;

    // The last best-fit answer and what it was found for; shrinking asks the device for
    // several textures, so it is worth doing once per change only.
    struct FitCache {
        std::string text;
        int fontSize = 0;
        bool bold = false;
        bool wrap = true;
        int minFontSize = 1;
        float width = 0, height = 0, scale = 0, size = 0;
    };
    mutable FitCache fit_;
};

}  // namespace engine
