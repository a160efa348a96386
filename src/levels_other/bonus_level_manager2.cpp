/*
 * Runs a round of three stages on objects borrowed from MainManager. Init deals the candidates
 * through InitPlaces, and UpdateItemSlot is the step function: it hides the spent candidates,
 * moves curIdx on by one and shows the next set, and the call made at 3 wins. CheckName tells
 * whether a dropped candidate suits the set now shown. perm and curIdx tie these together, so
 * after Clear, which empties perm, Init has to run before CheckName is asked again.
 */
#include "levels_other/bonus_level_manager2.h"

#include "game_flow/main_manager.h"
#include "levels_line/canvas_finger_go.h"
#include "levels_other/image_crossfade.h"
#include "levels_other/item_slot.h"
#include "platform/render/ui/canvas_group.h"
#include "platform/render/ui/image.h"
#include "platform/time/random.h"
#include "platform/tween/dotween.h"

namespace smile {

namespace {

void SetGroupAlpha(GameObject* g, float alpha) {
    if (auto* group = g->GetComponent<CanvasGroup>()) group->SetAlpha(alpha);
}

}  // namespace

void BonusLevelManager2::OnEnable() {
    MainManager* mm = MainManager::_instance;
    bonusField = mm->bonusField2;
    places = mm->bonusPlaces;
    itemSlot = mm->ItemSlot2;
    Clear();
    Init();
}

void BonusLevelManager2::OnDisable() {
    Clear();
    // The field belongs to the game flow and outlives the level: it must not stay over the next one.
    if (bonusField) bonusField->SetActive(false);
    tutor = false;
}

void BonusLevelManager2::Restart() {
    Clear();
    itemSlot->SetActive(true);
    Init();
}

void BonusLevelManager2::Init() {
    end = true;
    bonusField->SetActive(true);
    itemSlot->SetActive(true);
    for (auto& place : places) place->SetActive(true);
    curIdx = 0;
    InitPlaces();
    UpdateItemSlot();
    itemSlot->GetComponent<ItemSlot>()->bonusScript2 = this;
    end = false;
    // The finger comes last: DoTutor looks its candidate up in perm, and UpdateItemSlot above
    // hides the finger. tutor then stays true until OnDisable, so a restart shows the hint again.
    if (tutor || MainManager::_instance->bonusLevelNumer == 0) {
        DoTutor();
        tutor = true;
    }
}

const std::vector<Sprite>& BonusLevelManager2::Set(int k) const {
    return k == 0 ? emojies1 : k == 1 ? emojies2 : emojies3;
}

void BonusLevelManager2::InitPlaces() {
    // For i = 2 the last entry swaps with entry 0 or 1, giving [2, 1, 0] or [0, 2, 1]; for i = 1
    // the first two swap, giving [1, 2, 0] or [2, 0, 1].
    perm = {0, 1, 2};
    // Every candidate leaves its place: [1, 2, 0] or [2, 0, 1].
    for (int i = 2; i >= 1; --i) std::swap(perm[i], perm[Random::Range(0, i)]);
    itemSlot->SetActive(true);
    for (std::size_t i = 0; i < places.size(); ++i) {
        places[i]->SetActive(true);
        SetGroupAlpha(places[i], 1);
        auto* image = places[i]->GetComponent<Image>();
        image->sprite = Set(perm[i])[3];
        image->color.a = 1;
    }
}

// With perm = [1, 2, 0] and set 1 shown, only the third candidate passes, since perm[2] + 1 = 1. A
// name other than the first two counts as the third.
bool BonusLevelManager2::CheckName(const std::string& nameS) const {
    const std::size_t i = nameS == "Smile1" ? 0 : nameS == "Smile2" ? 1 : 2;
    return curIdx == perm[i] + 1;
}

// Has to run before curIdx moves on. With perm = [1, 2, 0] and curIdx 1 it hides the third place,
// just used; at curIdx 2 it would also hide the first, which set 2 still needs.
void BonusLevelManager2::FreeSmile() {
    for (std::size_t i = 0; i < places.size(); ++i)
        if (perm[i] < curIdx) places[i]->SetActive(false);
}

void BonusLevelManager2::ShowSet(int k) {
    const std::vector<Sprite>& set = Set(k);
    for (std::size_t c = 0; c + 1 < set.size(); ++c) {
        GameObject* child = itemSlot->GetChild(static_cast<int>(c));
        SetGroupAlpha(child, 1);
        auto* image = child->GetComponent<Image>();
        image->sprite = set[c];
        image->color.a = 1;
    }
}

// The shown emojis crossfade into set k while the placed candidate fades away.
void BonusLevelManager2::FadeToSet(int k) {
    const std::vector<Sprite>& set = Set(k);
    for (std::size_t c = 0; c + 1 < set.size(); ++c)
        ImageCrossfade::CrossfadeImage(*itemSlot->GetChild(static_cast<int>(c))->GetComponent<Image>(), set[c], kFadeSeconds);
    // Children 0 to 2 are the slot's own pictures; a further last child is taken to be the
    // candidate dropped there.
    if (itemSlot->childCount() > 3) {
        GameObject* placed = itemSlot->GetChild(itemSlot->childCount() - 1);
        if (auto* image = placed->GetComponent<Image>())
            ImageCrossfade::FadeOutImage(*image, kFadeSeconds, placed, kPlacedFadeDelay);
    }
}

void BonusLevelManager2::UpdateItemSlot() {
    MainManager* mm = MainManager::_instance;
    if (GameObject* finger = mm->canvasFinger) finger->SetActive(false);
    FreeSmile();
    switch (curIdx) {
        case 0:
            ShowSet(0);
            curIdx = 1;
            break;
        case 1:
            curIdx = 2;
            FadeToSet(1);
            break;
        case 2:
            curIdx = 3;
            FadeToSet(2);
            break;
        default:
            mm->Win(1, false);
            break;
    }
}

void BonusLevelManager2::DoTutor() {
    GameObject* finger = MainManager::_instance->canvasFinger;
    if (!finger) return;
    finger->SetActive(true);
    auto* go = finger->GetComponent<CanvasFingerGo>();
    go->Kill();
    go->f = 1;
    for (std::size_t i = 0; i < places.size(); ++i)
        if (perm[i] == 0)
            go->SetPoint(places[i]->transform()->position(), bonusField->GetChild(kTutorTarget)->transform()->position());
}

void BonusLevelManager2::Clear() {
    if (itemSlot && itemSlot->activeSelf()) {
        for (int c = 0; c < itemSlot->childCount(); ++c) {
            GameObject* child = itemSlot->GetChild(c);
            // A crossfade still running would hand the old set's picture over later.
            if (auto* image = child->GetComponent<Image>()) DOTween::Kill(*image);
            SetGroupAlpha(child, 0);
        }
        // Counts down so that a removal can't shift a child still to be visited; children 0 to 2
        // stay for the next round.
        for (int c = itemSlot->childCount() - 1; c >= 3; --c)
            if (!itemSlot->GetChild(c)->isDestroying()) GameObject::Destroy(itemSlot->GetChild(c));
        itemSlot->SetActive(false);
    }
    perm.clear();
}

}  // namespace smile
