#pragma once
// A sprite renderer for the world fields' prefabs: picture, tint and draw order in one call.
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"

namespace smile {

inline engine::SpriteRenderer* AddWorldSprite(engine::GameObject* obj, const engine::Sprite& sprite, engine::Color color,
                                              int order) {
    auto* renderer = obj->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->color = color;
    renderer->sortingOrder = order;
    return renderer;
}

}  // namespace smile
