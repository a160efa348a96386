/*
 * Turns a press into one drag at a time. The first frame of the press tries to pick a piece up,
 * later frames move it along the pointer ray, and the release chooses between a placement, a
 * return and a merge. During a drag the colliders of the board's pieces are off, so the ray
 * reaches what lies behind them; the release and DropHeld switch them on again.
 */
#include "meta_game/drag_controller.h"

#include "meta_game/merge_controller.h"
#include "meta_game/meta_game_manager.h"
#include "meta_game/particles_manager.h"
#include "meta_game/single_dragable_object.h"
#include "meta_game/single_place.h"
#include "meta_game/spawn_controller.h"
#include "platform/core/game_object.h"
#include "platform/input/event_system.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"

namespace smile::ZindleMetaGame {

namespace {
// The hit may be used only when this returns true; without a camera no ray is cast.
bool PointerRay(const Camera* camera, RaycastHit& hit) {
    if (!camera) return false;
    const Vector2 p = Input::mousePosition();
    return Physics::Raycast(camera->ScreenPointToRay({p.x, p.y, 0}), hit);
}
}  // namespace

SingleDragableObject* DragController::Held() const { return _isDraging ? _selectedCharater.get() : nullptr; }

void DragController::Update() {
    const MetaGameManager* manager = MetaGameManager::Current();
    // A closed board ignores the release as well, which is why DropHeld resets the press flag
    // itself.
    if (!manager || !manager->IsMetaActive()) return;
    if (Input::GetMouseButton(0)) {
        if (!_isInputTaken) {
            // Set whether or not a piece is found, so a press that began on empty ground cannot
            // pick one up by sliding over it.
            _isInputTaken = true;
            TryPickUp();
        } else if (_isDraging) {
            DragHeld();
        }
    }
    if (Input::GetMouseButtonUp(0)) StopDraging();
}

void DragController::TryPickUp() {
    // A panel or button over the board takes the press.
    if (const EventSystem* ui = EventSystem::current(); ui && ui->IsPointerOverGameObject()) return;
    RaycastHit hit;
    if (!PointerRay(DragCamera.get(), hit) || !hit.transform()) return;
    GameObject* g = hit.transform()->gameObject();
    // The ray may meet a collider inside a piece or the cell under it; a busy cell hands over the
    // piece it holds.
    SingleDragableObject* piece = g->GetComponentInParent<SingleDragableObject>();
    if (!piece)
        if (auto* place = g->GetComponent<SinglePlace>(); place && place->IsBusy()) piece = place->GetCurentObject();
    if (!piece || !piece->CanPickUp()) return;
    _selectedCharater = piece;
    _isDraging = true;
    piece->PickUpObject();
    EnableDragableCollider(false);
    onBallPickUp.Invoke();
}

void DragController::DragHeld() {
    SingleDragableObject* piece = _selectedCharater.get();
    if (!piece) {
        _isDraging = false;
        return;
    }
    RaycastHit hit;
    // With nothing under the pointer the piece stays where it was last dragged.
    if (!PointerRay(DragCamera.get(), hit)) return;
    piece->DragObject(hit.point + Diffrence);
    if (HasLight)
        if (ParticlesManager* particles = ParticlesManager::Current()) particles->DragLight(hit.point + Diffrence);
}

void DragController::StopDraging() {
    if (HasLight)
        if (ParticlesManager* particles = ParticlesManager::Current()) particles->StopLight();
    _isInputTaken = false;
    SingleDragableObject* piece = _selectedCharater.get();
    // A press that picked nothing up ends here, after the light and the press flag have been
    // reset.
    if (!_isDraging || !piece) return;
    _isDraging = false;
    EnableDragableCollider(true);
    auto* spawn = gameObject()->GetComponent<SpawnController>();
    // Without a merge the piece is simply placed. A merge that the spawner refuses for this level
    // and type sends it back.
    if (!piece->CanMerge()) {
        piece->PlaceCharacter();
    } else if (!spawn || !spawn->CanSpawnEmoji(piece->EmojiLevel, piece->Type())) {
        piece->PlaceCharacterBack();
    } else {
        // The target and its piece are read before PlaceCharacter, so the merge gets them as they
        // were at the release.
        SinglePlace* target = piece->GetSelectedPlace();
        SingleDragableObject* other = target ? target->GetCurentObject() : nullptr;
        auto* merge = gameObject()->GetComponent<MergeController>();
        if (!other || !merge) {
            piece->PlaceCharacterBack();
            return;
        }
        piece->PlaceCharacter();
        merge->MergeBalls(*piece, *other, *target);
    }
}

void DragController::EnableDragableCollider(bool state) {
    const auto* spawn = gameObject()->GetComponent<SpawnController>();
    if (!spawn || !spawn->ParentTransform) return;
    for (SingleDragableObject* piece : spawn->ParentTransform->GetComponentsInChildren<SingleDragableObject>())
        piece->EnableCollider(state);
}

void DragController::DropHeld() {
    _isInputTaken = false;
    // Held answers null once _isDraging is false, so the piece has to be read before the flag is
    // cleared.
    SingleDragableObject* piece = Held();
    _isDraging = false;
    if (!piece) return;
    EnableDragableCollider(true);
    // Its cell still holds it in the save, so the next opening puts it back there.
    if (SinglePlace* target = piece->GetSelectedPlace()) target->SelectPlace(false);
    GameObject::Destroy(piece->gameObject());
}

}  // namespace smile::ZindleMetaGame
