#include "meta_game/single_chest.h"

#include "meta_game/meta_game_manager.h"
#include "meta_game/single_place.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/tween/dotween.h"

namespace smile::ZindleMetaGame {

void SingleChest::Start() {
    SingleDragableObject::Start();
    if (_isMax && ShineParticle) ShineParticle->Play();
}

// The board closed while the chest opened: its reward is still offered, at the next opening.
void SingleChest::OnDestroy() {
    if (_isOpening && !_offerShown) ShowUI();
}

bool SingleChest::CanPickUp() {
    if (!_isMax) return SingleDragableObject::CanPickUp();
    MakeChestReward();
    return false;
}

// A chest opens once: later presses while it opens change nothing. Its cell is saved empty
// at the press, so a reward taken and a chest kept can never both happen.
void SingleChest::MakeChestReward() {
    if (_isOpening || IsMerging()) return;
    _isOpening = true;
    Log::Info("top chest opened");
    if (SinglePlace* place = GetSitingPlace()) place->SaveAs(0, DragAbleType::Emoji);
    if (_rigTransform) {
        _rigTransform->DOPunchScale({0.35f, 0.35f, 0}, _particleDelay, 7);
        _rigTransform->DOScale(0, 0.4f).SetDelay(_particleDelay + 0.1f).SetEase(Ease::InBack);
    }
    if (ShineParticle) ShineParticle->Stop();
    Invoke("MakePufParticle", _particleDelay, [this] { MakePufParticle(); });
    Invoke("ShowUI", _animationDelay, [this] { ShowUI(); });
    Invoke("DestroyObject", _destroyDelay, [this] { DestroyObject(); });
}

void SingleChest::MakePufParticle() {
    if (PuffParticle) PuffParticle->Play();
    MakeStarPuffParticles();
}

void SingleChest::ShowUI() {
    if (_offerShown) return;
    _offerShown = true;
    if (MetaGameManager* manager = MetaGameManager::Current()) manager->ShowChestOffer();
}

void SingleChest::DestroyObject() {
    if (SinglePlace* place = GetSitingPlace(); place && place->GetCurentObject() == this) place->FreePlace(true);
    GameObject::Destroy(gameObject());
}

}  // namespace smile::ZindleMetaGame
