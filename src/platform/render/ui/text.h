#pragma once
#include <string>

#include "platform/render/ui/graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A UI text in the rounded game font (emoji fall back to the colour emoji font), wrapped
// to its rect's width; `bestFit` shrinks it down to fit the rect.
class Text : public ComponentOf<Text, Graphic> {
public:
    ENGINE_COMPONENT(Text)

    std::string text;
    int fontSize = 60;  // canvas units
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bestFit = false;
    bool outline = false;
    Color outlineColor = Color(0, 0, 0, 0.5f);

    void SetText(const std::string& t) { text = t; }

    void DrawGraphic(RenderDevice& device, const Canvas& canvas, float alpha) const override;
};

}  // namespace engine
