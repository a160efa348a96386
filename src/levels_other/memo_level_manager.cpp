/*
 * Runs one round of a pairs game on a field of cards. Init deals perm, which gives each child of
 * the field an emoji index; Update passes a touched face-down card to TapCard, and the second card
 * turned schedules Check. While checking is set, taps are ignored, so at most two cards are under
 * judgement. Check compares the two perm entries, then either jumps the cards away and counts lost
 * down or turns them back. Cards are told apart by object name, so names within the field have to
 * differ.
 */
#include "levels_other/memo_level_manager.h"

#include "game_flow/input_controller.h"
#include "game_flow/main_manager.h"
#include "levels_line/finger_go.h"
#include "levels_line/level_manager.h"
#include "levels_other/field_pick.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/haptics.h"

namespace smile {

namespace {

constexpr int kFieldCards = 2 * MemoLevelManager::kPairs;
constexpr float kTurnSeconds = 0.12f;

bool SameName(const GameObject* a, const GameObject* b) { return a && b && a->name == b->name; }

// The card seems to turn over: it grows back from its edge.
void Flip(GameObject* card) {
    // Width starts at 0.15 and grows to 1.7 within 0.12 s, while height and depth stay at full
    // size. The card's face is set by Turn beforehand, so the new side is what grows.
    card->transform()->SetLocalScale({0.15f, MemoLevelManager::kCardScale.y, MemoLevelManager::kCardScale.z});
    card->transform()->DOScaleX(MemoLevelManager::kCardScale.x, kTurnSeconds);
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void MemoLevelManager::OnEnable() {
    // The field has to be found first, because both Clear and Init work on it. Restart reuses the
    // reference found here.
    currentField = MainManager::_instance->fields->FindChild(kFieldName);
    Clear();
    Init();
    lost = kPairs;
}

void MemoLevelManager::OnDisable() {
    Clear();
    // The finger is put away only if the tutorial was still running, so the flag is read before it
    // is cleared.
    if (tutor) HideFinger();
    tutor = false;
}

// Also forgets a turn in progress, so a new deal never judges a card of the old one.
void MemoLevelManager::Clear() {
    if (currentField && currentField->activeSelf()) currentField->SetActive(false);
    perm.clear();
    // The name has to match the one given to Invoke in TapCard, or a pending judgement would
    // survive into the next deal.
    CancelInvoke("Check");
    curSmile1 = nullptr;
    curSmile2 = nullptr;
    checking = false;
}

void MemoLevelManager::Init() {
    currentField->SetActive(true);
    InitPlaces();
    const MainManager* mm = MainManager::_instance;
    // Clear leaves tutor alone, so a restart in the middle of the tutorial shows it again on the
    // new deal. DoTutor reads perm, hence the call after InitPlaces.
    if (tutor || mm->bonusLevelNumer == 3) {
        tutor = true;
        DoTutor();
    }
}

void MemoLevelManager::Restart() {
    Clear();
    Init();
    lost = kPairs;
}

// Each emoji on two cards, dealt in one cycle so no card keeps its place in the list.
void MemoLevelManager::InitPlaces() {
    const int n = static_cast<int>(emojies.size());
    // With three emojis the list starts as 0, 1, 2, 0, 1, 2 and is then shuffled, so each index
    // stays in it exactly twice.
    for (int i = 0; i < 2 * n; ++i) perm.push_back(i % n);
    LevelManager::Shuffle(perm);
    for (int i = 0; i < currentField->childCount() && i < static_cast<int>(perm.size()); ++i) {
        GameObject* card = currentField->GetChild(i);
        card->SetActive(true);
        card->transform()->SetLocalScale(kCardScale);
        card->GetComponent<SpriteRenderer>()->sprite = emojies[static_cast<std::size_t>(perm[static_cast<std::size_t>(i)])];
        card->GetChild(0)->SetActive(true);
        Turn(card, false);
    }
}

// ---------------------------------------------------------------- taps

bool MemoLevelManager::FaceUp(const GameObject* card) { return card->GetComponent<SpriteRenderer>()->enabled(); }

void MemoLevelManager::Turn(GameObject* card, bool faceUp) {
    card->GetComponent<SpriteRenderer>()->SetEnabled(faceUp);
    if (card->childCount() > 1) card->GetChild(1)->SetActive(!faceUp);
}

void MemoLevelManager::Update() {
    if (MainManager::_instance->IsFail || checking) return;
    if (!InputController::IsTouchOnScreen(TouchPhase::Began, false, -1)) return;
    if (GameObject* card = PickCard()) TapCard(card);
}

GameObject* MemoLevelManager::PickCard() const {
    GameObject* card = FieldPick::UnderPointer(currentField);
    // A card already face up is no valid pick. This also covers a matched card that is still
    // jumping, since its renderer stays enabled until the card is switched off.
    return card && !FaceUp(card) ? card : nullptr;
}

void MemoLevelManager::TapCard(GameObject* card) {
    MainManager* mm = MainManager::_instance;
    FingerGo* finger = mm->finger ? mm->finger->GetComponent<FingerGo>() : nullptr;
    if (!curSmile1) {
        Haptics::LightTap();
        Turn(card, true);
        Flip(card);
        curSmile1 = card;
        // The finger moves on to the second card only when the first one it pointed at is turned.
        // A null tutorP1 then marks that step as done.
        if (tutor && tutorP1 && SameName(card, tutorP1)) {
            tutorP1 = nullptr;
            if (finger && mm->finger->activeSelf()) finger->SetPointTapTo(tutorP2->transform()->position());
        }
        return;
    }
    // The first card of the turn can't serve as its own partner.
    if (SameName(card, curSmile1) || curSmile2) return;
    Haptics::LightTap();
    Turn(card, true);
    Flip(card);
    curSmile2 = card;
    checking = true;
    // The tutorial ends only when both pointed cards were turned in order within the deal; turning
    // other cards leaves it running.
    if (tutor && tutorP2 && SameName(card, tutorP2) && !tutorP1) {
        tutor = false;
        HideFinger();
    }
    Invoke("Check", kLookSeconds, [this] { Check(); });
}

// ---------------------------------------------------------------- judging

int MemoLevelManager::CardIndex(const GameObject* card) const {
    // Returns the position among the field's children, which is also the card's index into perm,
    // or -1 if no name matches.
    for (int i = 0; i < kFieldCards && i < currentField->childCount(); ++i)
        if (SameName(currentField->GetChild(i), card)) return i;
    return -1;
}

void MemoLevelManager::Check() {
    if (!curSmile1 || !curSmile2) return;
    const int a = CardIndex(curSmile1), b = CardIndex(curSmile2);
    // The range tests come first, so a card that was not found counts as a mismatch and never
    // indexes perm with -1.
    const bool pair = a >= 0 && b >= 0 && perm[static_cast<std::size_t>(a)] == perm[static_cast<std::size_t>(b)];
    if (pair) {
        Jump(curSmile1);
        Jump(curSmile2);
        // Starts at 3 and drops by one a pair, so Progress gives 1/3, 2/3 and then 1, at which
        // point the level is won.
        lost -= 1;
        if (lost == 0) {
            HideFinger();
            MainManager::_instance->Win(0.1f, false);
        }
    } else {
        for (GameObject* card : {curSmile1.get(), curSmile2.get()}) {
            Turn(card, false);
            Flip(card);
        }
    }
    curSmile1 = nullptr;
    curSmile2 = nullptr;
    checking = false;
}

void MemoLevelManager::Jump(GameObject* smile) {
    Haptics::LightTap();
    // The callbacks hold an ObjectRef and test it at each stage, as the card may be gone by then.
    // Growing takes 0.3 s and shrinking 0.15 s, so the card disappears about 0.45 s after the
    // match.
    ObjectRef<GameObject> card(smile);
    smile->transform()->DOScale(Vector3{2, 2, 1}, 0.3f).OnComplete([card] {
        if (!card) return;
        card->transform()->DOScale(kCardScale, 0.15f).OnComplete([card] {
            if (card) card->SetActive(false);
        });
    });
}

// ---------------------------------------------------------------- tutorial

void MemoLevelManager::DoTutor() {
    MainManager* mm = MainManager::_instance;
    tutorP1 = nullptr;
    tutorP2 = nullptr;
    for (int i = 0; i < static_cast<int>(perm.size()) && i < currentField->childCount(); ++i) {
        // Picks the two cards showing emoji 0. For perm 1, 0, 2, 0, 1, 2 these are children 1 and
        // 3, in that order.
        if (perm[static_cast<std::size_t>(i)] != 0) continue;
        (tutorP1 ? tutorP2 : tutorP1) = currentField->GetChild(i);
    }
    if (!mm->finger || !tutorP1) return;
    mm->finger->SetActive(true);
    mm->finger->GetComponent<FingerGo>()->SetPointTap(tutorP1->transform()->position());
}

void MemoLevelManager::HideFinger() const {
    MainManager* mm = MainManager::_instance;
    if (mm && mm->finger && mm->finger->activeSelf()) mm->finger->SetActive(false);
}

}  // namespace smile
