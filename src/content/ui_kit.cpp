/*
 * Supplies the building blocks from which canvas prefabs are put together. Node makes an object
 * with a placed RectTransform; panels, pictures and labels add a graphic to such a node, and the
 * buttons and the bar combine those. The builders of graphics and buttons return the component,
 * from which gameObject() leads back to the object. Pictures and labels take no raycasts, so a tap
 * on them goes to the button they lie on.
 */
#include "content/ui_kit.h"

#include "content/palette.h"
#include "platform/render/ui/shadow.h"

namespace smile::ui {

GameObject* Node(const std::string& name, GameObject* parent, Vector2 size, Vector2 pos, Vector2 anchor) {
    GameObject* g = GameObject::Create(name, parent);
    auto* rt = g->AddComponent<RectTransform>();
    rt->Place(anchor, size, pos);
    return g;
}

GameObject* FullScreen(const std::string& name, GameObject* parent) {
    GameObject* g = GameObject::Create(name, parent);
    g->AddComponent<RectTransform>()->Stretch();
    return g;
}

Image* Panel(const std::string& name, GameObject* parent, Vector2 size, Vector2 pos, Color color, float radius,
             bool shadow, Vector2 anchor) {
    GameObject* g = Node(name, parent, size, pos, anchor);
    if (shadow) g->AddComponent<Shadow>()->radius = radius;  // before the image, so drawn under it
    auto* image = g->AddComponent<Image>();
    image->sprite = Sprite::Shape(ShapeKind::RoundedRect, size, radius);  // the size keeps round corners round
    image->color = color;
    return image;
}

Image* Picture(const std::string& name, GameObject* parent, const Sprite& sprite, Vector2 size, Vector2 pos,
               Vector2 anchor) {
    GameObject* g = Node(name, parent, size, pos, anchor);
    auto* image = g->AddComponent<Image>();
    image->sprite = sprite;
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

Text* Label(const std::string& name, GameObject* parent, const std::string& text, int fontSize, Color color,
            Vector2 size, Vector2 pos, Vector2 anchor) {
    GameObject* g = Node(name, parent, size, pos, anchor);
    auto* t = g->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->raycastTarget = false;
    return t;
}

// The smallest size is a share of the present fontSize, so set that first: size 76 with a share of
// 0.5 gives 38. The cast drops any fraction.
Text* OneLine(Text* t, float minShare) {
    t->wrap = false;
    t->bestFit = true;
    t->minFontSize = static_cast<int>(static_cast<float>(t->fontSize) * minShare);
    return t;
}

Button* BigButton(const std::string& name, GameObject* parent, const std::string& label, Color color, Vector2 size,
                  Vector2 pos, const std::string& icon, Vector2 anchor) {
    Image* body = Panel(name, parent, size, pos, color, 0.5f, true, anchor);
    GameObject* g = body->gameObject();
    auto* button = g->AddComponent<Button>();
    button->targetGraphic = body;
    // The icon's room narrows the label and moves its centre right by half: a {300, 110} button
    // reserves 99, leaving a label 161 wide centred at 49.5.
    const float iconRoom = icon.empty() ? 0.f : size.y * 0.9f;
    OneLine(Label("label", g, label, static_cast<int>(size.y * 0.42f), Color::white(), {size.x - iconRoom - 40, size.y},
                  {iconRoom / 2, 0}))->bold = true;
    // The icon's centre lies three quarters of that room in from the left edge: -150 + 74.25 =
    // -75.75 on the same button.
    if (!icon.empty())
        Picture("icon", g, Sprite::Emoji(icon), {size.y * 0.62f, size.y * 0.62f}, {-size.x / 2 + iconRoom * 0.75f, 0});
    return button;
}

Button* RoundIconButton(const std::string& name, GameObject* parent, const std::string& emoji, float diameter,
                        Vector2 pos, Vector2 anchor) {
    // Equal sides with a 0.5 corner radius turn the rounded rectangle into a circle.
    Image* body = Panel(name, parent, {diameter, diameter}, pos, palette::plate, 0.5f, true, anchor);
    auto* button = body->gameObject()->AddComponent<Button>();
    button->targetGraphic = body;
    if (!emoji.empty()) Picture("icon", body->gameObject(), Sprite::Emoji(emoji), {diameter * 0.56f, diameter * 0.56f});
    return button;
}

// Returns the fill and not the track, which is the fill's parent.
Image* Bar(const std::string& name, GameObject* parent, Vector2 size, Vector2 pos, Color fill, Color track,
           Vector2 anchor) {
    Image* trackImage = Panel(name, parent, size, pos, track, 0.5f, false, anchor);
    GameObject* f = FullScreen("fill", trackImage->gameObject());
    auto* fillImage = f->AddComponent<Image>();
    // The fill stretches over the whole track, so the track's size gives both the same rounded
    // ends.
    fillImage->sprite = Sprite::Shape(ShapeKind::RoundedRect, size, 0.5f);
    fillImage->color = fill;
    fillImage->filled = true;
    fillImage->fillMethod = FillMethod::Horizontal;
    fillImage->raycastTarget = false;
    return fillImage;
}

Sprite CrossSprite() { return Sprite::Emoji("❌"); }

Sprite CardBackSprite(Vector2 size) { return Sprite::Shape(ShapeKind::RoundedRect, size, 0.16f); }

}  // namespace smile::ui
