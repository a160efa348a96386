/*
 * Takes in a dropped piece: it slides to the slot, shrinks to nothing and is then destroyed.
 */
#include "meta_game/trashcan.h"

#include "meta_game/single_dragable_object.h"
#include "platform/core/game_object.h"
#include "platform/tween/dotween.h"

namespace smile::ZindleMetaGame {

void Trashcan::TakePlace(SingleDragableObject& character) {
    _currentObject = &character;
    character.EnableCollider(false);
    character.transform()->DOMove(GetPlaceSitPosition(), 0.2f);
    character.transform()->DOScale(0, 0.45f).SetEase(Ease::InBack);
    // The delay outlasts the 0.45 s shrink, so the tweens finish before their target is gone.
    GameObject::Destroy(character.gameObject(), 0.5f);
}

Vector3 Trashcan::GetPlaceSitPosition() const { return BallPlace ? BallPlace->position() : transform()->position(); }

}  // namespace smile::ZindleMetaGame
