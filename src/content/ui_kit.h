#pragma once
// Small prefab functions for the game's UI: rounded panels with soft shadows, labels,
// big buttons that pop. Sizes and positions are in canvas units (1080×1920 reference).
#include <string>

#include "platform/core/game_object.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/text.h"

namespace smile::ui {
using namespace engine;

// Half the reference width. The HUD anchors to the top or bottom centre this far out rather
// than to the screen's corners, so it keeps to the 1080-wide column the layout is drawn for:
// on a wider screen (a tablet, a landscape window) it stays round the field, as on a phone,
// and the sides are left as plain margins.
inline constexpr float kColumnHalfWidth = 540;

// A UI object anchored at `anchor` (0..1 of the parent) with its centre `pos` away.
GameObject* Node(const std::string& name, GameObject* parent, Vector2 size, Vector2 pos = {},
                 Vector2 anchor = {0.5f, 0.5f});
// An object that fills its parent.
GameObject* FullScreen(const std::string& name, GameObject* parent);
Image* Panel(const std::string& name, GameObject* parent, Vector2 size, Vector2 pos, Color color,
             float radius = 0.12f, bool shadow = true, Vector2 anchor = {0.5f, 0.5f});
Image* Picture(const std::string& name, GameObject* parent, const Sprite& sprite, Vector2 size, Vector2 pos = {},
               Vector2 anchor = {0.5f, 0.5f});
Text* Label(const std::string& name, GameObject* parent, const std::string& text, int fontSize, Color color,
            Vector2 size, Vector2 pos = {}, Vector2 anchor = {0.5f, 0.5f});
// Keeps `t` on one line, shrinking it to fit its box, to no less than `minShare` of its size:
// a title that wraps runs into what is under it.
Text* OneLine(Text* t, float minShare = 0.6f);
// A rounded button with a centred label; `icon` (an emoji) sits left of the label when given.
Button* BigButton(const std::string& name, GameObject* parent, const std::string& label, Color color,
                  Vector2 size, Vector2 pos, const std::string& icon = "", Vector2 anchor = {0.5f, 0.5f});
// A round white button showing one emoji, as the hint, skip and settings buttons.
Button* RoundIconButton(const std::string& name, GameObject* parent, const std::string& emoji, float diameter,
                        Vector2 pos, Vector2 anchor);
// A horizontal bar: a track and a filled image child named "fill" (Image.fillAmount).
Image* Bar(const std::string& name, GameObject* parent, Vector2 size, Vector2 pos, Color fill, Color track,
           Vector2 anchor = {0.5f, 0.5f});

// The red cross shown on a wrong move.
Sprite CrossSprite();
// The back of a face-down card: a rounded card in the game's blue.
Sprite CardBackSprite(Vector2 size);

}  // namespace smile::ui
