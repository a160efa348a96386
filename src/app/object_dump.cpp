/*
 * Turns a game object and its subtree into JSON. Describe writes identity, position and
 * components, lets AddLooks add what the object shows, then calls itself for the children. World
 * positions stay in world units, while "screen" and "rect" are measured from the top left and
 * divided by pixelRatio_. Keys that do not apply to an object are left out rather than written as
 * null.
 */
#include "app/object_dump.h"

#include <cmath>

#include "app/screen_point.h"
#include "app/screen_rect.h"
#include "platform/render/line_renderer.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/text.h"

namespace smile {

using namespace engine;
using nlohmann::json;

namespace {

// Four decimals keep dumps readable and stable across float noise.
double Tidy(float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; }

json ToJson(Vector3 v) { return json::array({Tidy(v.x), Tidy(v.y), Tidy(v.z)}); }
json ToJson(Color c) { return json::array({Tidy(c.r), Tidy(c.g), Tidy(c.b), Tidy(c.a)}); }

}  // namespace

// The inactive filter applies to children only, so the object asked for is described even when
// inactive. A skipped child takes its whole subtree with it.
json ObjectDump::Describe(const GameObject& object, bool includeInactive) const {
    json out{
        {"path", object.path()},
        {"name", object.name},
        {"tag", object.tag},
        {"active", object.activeInHierarchy()},
        {"activeSelf", object.activeSelf()},
        {"world", ToJson(object.transform()->position())},
    };
    // With a pixel ratio of 2 and a screen 800 pixels high, the bottom-left point (100, 600) flips
    // to (100, 200) and is written as [50, 100].
    if (auto p = ScreenPoint::Of(object)) {
        const Vector2 topLeft = Screen::ToTopLeft(*p) / pixelRatio_;
        out["screen"] = json::array({Tidy(topLeft.x), Tidy(topLeft.y)});
    }
    if (auto r = ScreenRect::Of(object)) {
        // Top-left origin like "screen": the rect's top edge is its bottom-left origin's y + height.
        const Vector2 topLeft = Screen::ToTopLeft({r->x, r->y + r->height}) / pixelRatio_;
        out["rect"] = json::array({Tidy(topLeft.x), Tidy(topLeft.y), Tidy(r->width / pixelRatio_), Tidy(r->height / pixelRatio_)});
    }
    AddLooks(object, out);
    json components = json::array();
    for (auto& c : object.components()) components.push_back(c->TypeName());
    out["components"] = std::move(components);
    json children = json::array();
    for (auto& child : object.children())
        if (includeInactive || child->activeSelf()) children.push_back(Describe(*child, includeInactive));
    out["children"] = std::move(children);
    return out;
}

// The order of the blocks matters when an object has several of these components: an Image
// replaces the sprite renderer's color, while texts and lines set "color" only if it is still
// absent. "text" has no such check, so a TextRenderer's text wins over a Text's.
void ObjectDump::AddLooks(const GameObject& object, json& out) const {
    if (auto* sr = object.GetComponent<SpriteRenderer>()) {
        if (!sr->sprite.empty()) out["sprite"] = sr->sprite.DisplayName();
        out["color"] = ToJson(sr->color);
    }
    if (auto* image = object.GetComponent<Image>()) {
        if (!image->sprite.empty()) out["sprite"] = image->sprite.DisplayName();
        out["color"] = ToJson(image->color);
        if (image->filled) out["fillAmount"] = Tidy(image->fillAmount());
    }
    if (auto* text = object.GetComponent<Text>()) {
        out["text"] = text->text;
        if (!out.contains("color")) out["color"] = ToJson(text->color);
    }
    if (auto* label = object.GetComponent<TextRenderer>()) {
        out["text"] = label->text;
        if (!out.contains("color")) out["color"] = ToJson(label->color);
    }
    if (auto* button = object.GetComponent<Button>()) out["interactable"] = button->IsInteractable();
    if (auto* line = object.GetComponent<LineRenderer>()) {
        // Line points are world positions like "world", not screen points, so the pixel ratio does
        // not touch them.
        json points = json::array();
        for (Vector3 p : line->worldPositions()) points.push_back(ToJson(p));
        out["points"] = std::move(points);
        if (!line->materialName.empty()) out["material"] = line->materialName;
        if (!out.contains("color")) out["color"] = ToJson(line->startColor);
    }
}

}  // namespace smile
