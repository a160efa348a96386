/*
 * Deals three pairs of emojis, turns a finger stroke into a trigger polygon and judges the two
 * slots it catches. A press makes the stroke, dragging rebuilds its polygon, and the release
 * starts a coroutine that compares the slots' values in perm1 and perm2 and plays their flight to
 * the centre. The flag paint gates this path: it drops once slots of two different columns are
 * caught and comes back when that catch has played out, unless it was the last. The saved tutorial
 * key chooses between the fixed first deal and a shuffled one, and so which loop is shown.
 */
#include "levels_line/level_manager_painting_encircle.h"

#include <numeric>
#include <string>
#include <utility>

#include "game_flow/main_manager.h"
#include "game_flow/sounds.h"
#include "levels_line/finger_line.h"
#include "levels_line/line_trigger.h"
#include "platform/core/log.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/player_prefs.h"
#include "platform/time/random.h"
#include "platform/tween/tween.h"

namespace smile {

namespace {

constexpr float kFlySeconds = 0.5f;
constexpr float kCentreSeconds = 1.0f;
constexpr float kFingerLegSeconds = 0.3f;
constexpr float kTutorWidth = 0.1f;

// The first encircle level: pairs f0–s0, f2–s1, f1–s2.
const std::vector<int> kFirstPerm1 = {0, 2, 1};
const std::vector<int> kFirstPerm2 = {0, 1, 2};

// Closed loops round the pair of each value in the first layout, in world units.
const std::vector<std::vector<Vector2>> kTutorLoops = {
    {{-2.62f, 0.71f}, {-2.36f, 1.22f}, {-1.7f, 1.53f}, {-0.9f, 1.68f}, {0, 1.68f}, {0.9f, 1.68f},
     {1.81f, 1.5f}, {2.42f, 1.22f}, {2.62f, 0.71f}, {2.42f, 0.18f}, {1.81f, -0.2f}, {0.9f, -0.27f},
     {0, -0.27f}, {-0.9f, -0.27f}, {-1.7f, -0.14f}, {-2.36f, 0.18f}, {-2.62f, 0.71f}},
    {{-2.6f, -3.36f}, {-2.36f, -2.82f}, {-1.7f, -2.32f}, {-0.9f, -2.02f}, {0, -1.35f}, {0.9f, -0.49f},
     {1.54f, -0.27f}, {2.16f, -0.54f}, {2.24f, -0.85f}, {2.18f, -1.32f}, {1.91f, -1.8f}, {0.97f, -2.36f},
     {0, -3.03f}, {-0.91f, -4.06f}, {-1.53f, -4.28f}, {-2.35f, -4.1f}, {-2.6f, -3.36f}},
    {{-2.49f, -0.73f}, {-1.9f, -0.48f}, {-1.2f, -0.52f}, {-0.39f, -1.14f}, {0, -1.54f}, {0.61f, -1.89f},
     {1.41f, -2.19f}, {2.39f, -2.51f}, {2.76f, -3.12f}, {2.76f, -3.73f}, {2.34f, -4.24f}, {1.79f, -4.48f},
     {0.96f, -4.22f}, {0.57f, -3.79f}, {0, -3.13f}, {-0.83f, -2.48f}, {-1.47f, -2.28f}, {-2.21f, -1.93f},
     {-2.61f, -1.48f}, {-2.49f, -0.73f}},
};

// Moves the slate to the tutorial pair's place: value v to index i.
void SwapInto(std::vector<int>& perm, int v, int i) {
    // Swapping keeps perm a permutation: {2, 0, 1} with value 0 sent to index 0 becomes {0, 2, 1}.
    // If i lies beyond k, the loop meets the value again at i and swaps it with itself, which
    // changes nothing.
    for (std::size_t k = 0; k < perm.size(); ++k)
        if (perm[k] == v) std::swap(perm[k], perm[static_cast<std::size_t>(i)]);
}

}  // namespace

// ---------------------------------------------------------------- set-up

GameObject* LevelManagerPaintingEncircle::FieldFor() const {
    // For other counts the null makes LineLevel::GetFieldSet keep the field it had.
    if (emojies1.size() == 3 && emojies2.size() == 3) return MainManager::_instance->fields->FindChild("Set_Painting_Encircle");
    return nullptr;
}

void LevelManagerPaintingEncircle::GetFieldSet() {
    LineLevel::GetFieldSet();
    GameObject* fields = MainManager::_instance->fields;
    if (GameObject* centre = fields->FindChild("Point_Painting_Encircle")) point = centre->transform();
}

void LevelManagerPaintingEncircle::InitPerms() {
    // The base's set-up calls this before GetFieldSet, so it may use the emoji lists but not
    // currentField.
    if (!PlayerPrefs::HasKey(kTutorPaintingEncircle)) {
        perm1 = kFirstPerm1;
        perm2 = kFirstPerm2;
        return;
    }
    perm1.resize(emojies1.size());
    perm2.resize(emojies2.size());
    std::iota(perm1.begin(), perm1.end(), 0);
    std::iota(perm2.begin(), perm2.end(), 0);
    randomTutor = Random::Range(0, 3);
    // Shuffles again while every row holds the same value on both sides; one differing row ends
    // the loop.
    for (bool apart = false; !apart;) {
        Shuffle(perm1);
        Shuffle(perm2);
        for (std::size_t i = 0; i < perm1.size(); ++i) apart = apart || perm1[i] != perm2[i];
    }
    // The shown pair stands where the tutorial loop of its value runs.
    constexpr int kFirstIndex[] = {0, 2, 1};
    // kFirstIndex is kFirstPerm1 read backwards: value 1 sat at f2 and value 2 at f1. The second
    // column held value v at index v, so it needs no table. For randomTutor 1 the pair lands on f2
    // and s1, inside loop 1.
    SwapInto(perm1, randomTutor, kFirstIndex[randomTutor]);
    SwapInto(perm2, randomTutor, randomTutor);
}

void LevelManagerPaintingEncircle::Clear() {
    LevelManagerPainting::Clear();
    num = 0;
    // A level closed while a caught pair's emoji is showing would otherwise start its next deal
    // with that emoji still at the centre.
    if (GameObject* centre = CentreImage()) centre->SetActive(false);
}

GameObject* LevelManagerPaintingEncircle::CentreImage() const {
    return point && point->gameObject()->childCount() > 0 ? point->gameObject()->GetChild(0) : nullptr;
}

// ---------------------------------------------------------------- tutorial

void LevelManagerPaintingEncircle::StartTutor() {
    numTutor = 0;
    num = 0;
    paint = true;
    const bool seen = PlayerPrefs::HasKey(kTutorPaintingEncircle);
    DoTutor();
    tutorOn = !seen;
}

void LevelManagerPaintingEncircle::TutorShownAgain() { PlayerPrefs::SetInt(kTutorPaintingEncircle, 1); }

void LevelManagerPaintingEncircle::DoTutor() {
    // tutorLine1 doubles as the sign that the loop is up, so a repeated call neither stacks a
    // second loop nor restarts the finger.
    if (tutorLine1) return;
    DrawLineTutor();
    SetActive(TutorFinger(), true);
    if (fingerLine)
        fingerLine->StartMove(tutorLine1->GetComponent<LineRenderer>()->positions(), false, kFingerLegSeconds);
}

void LevelManagerPaintingEncircle::DrawLineTutor() {
    tutorLine1 = NewLine("tutorLine1", true);
    auto* line = tutorLine1->GetComponent<LineRenderer>();
    line->sortingOrder = -1;
    line->startWidth = line->endWidth = kTutorWidth;
    // A shuffled deal has moved the values, so the loop comes from randomTutor, whose pair
    // InitPerms placed under it. In the first deal perm2 is {0, 1, 2}, so a slot's index is also
    // its value: s1 asks for loop 1, round f2 and s1. Caught slots are inactive and drop out of
    // the search.
    if (PlayerPrefs::HasKey(kTutorPaintingEncircle)) {
        SetLineTutor(randomTutor);
        return;
    }
    // The last second-column emoji still standing decides which pair is shown.
    for (const auto& slot : currentField->children())
        if (Column(slot.get()) == 's' && slot->activeSelf()) SetLineTutor(SlotIndex(slot.get()));
}

void LevelManagerPaintingEncircle::SetLineTutor(int pair) {
    auto* line = tutorLine1->GetComponent<LineRenderer>();
    std::vector<Vector3> points;
    if (pair >= 0 && pair < static_cast<int>(kTutorLoops.size()))
        for (Vector2 p : kTutorLoops[static_cast<std::size_t>(pair)]) points.push_back({p.x, p.y, 0});
    line->SetPositions(points);
}

// ---------------------------------------------------------------- strokes

void LevelManagerPaintingEncircle::TouchesWithoutLine() {
    if (!paint) return;
    if (currentLine && Touching(TouchPhase::Ended)) {
        // CheckSmiles reads the stroke from currentLine and clears it itself, so it must not be
        // cleared here first.
        StartCoroutine(CheckSmiles());
        _isMovePencil = false;
        withLine = 0;
    } else if (!currentLine && Touching(TouchPhase::Began)) {
        _isMovePencil = true;
        Say("QQQQQQQQQQQQQQQQQq");
        withLine = 0;
        StartStroke();
    }
}

void LevelManagerPaintingEncircle::StartStroke() {
    GameObject* obj = NewLine("currentLine", false);
    auto* line = obj->GetComponent<LineRenderer>();
    line->SetPositionCount(1);
    line->SetPosition(0, PointerWorld());
    line->widthMultiplier = kLineWidth;
    auto* polygon = obj->AddComponent<PolygonCollider2D>();
    polygon->isTrigger = true;
    obj->AddComponent<LineTrigger>();
    currentLine = obj;
}

void LevelManagerPaintingEncircle::FollowFinger() {
    LevelManagerPainting::FollowFinger();
    auto* polygon = currentLine->GetComponent<PolygonCollider2D>();
    const Transform* at = currentLine->transform();
    // The line keeps world points, as NewLine sets useWorldSpace, while the collider takes points
    // local to its object, so the outline is converted and rebuilt whole on each drag. A polygon's
    // last edge runs back to its start, so the player need not close the loop exactly.
    polygon->points.clear();
    for (Vector3 p : currentLine->GetComponent<LineRenderer>()->positions()) {
        const Vector3 local = at->InverseTransformPoint(p);
        polygon->points.push_back({local.x, local.y});
    }
}

// ---------------------------------------------------------------- judging

Coroutine LevelManagerPaintingEncircle::CheckSmiles() {
    // Copied before the stroke is destroyed, because the trigger that gathered the slots sits on
    // the stroke.
    const std::vector<ObjectRef<GameObject>> caught = currentLine->GetComponent<LineTrigger>()->Smiles();
    Log::Info(std::to_string(caught.size()));
    GameObject::Destroy(currentLine);
    currentLine = nullptr;
    // Any count but two ends quietly, with paint still true, so the next press can draw at once.
    if (caught.size() != 2 || !caught[0] || !caught[1]) {
        co_await NextFrame();
        co_return;
    }
    GameObject* a = caught[0];
    GameObject* b = caught[1];
    if (Column(a) == Column(b)) co_return;
    paint = false;
    GameObject* f = Column(a) == 'f' ? a : b;
    GameObject* s = Column(a) == 'f' ? b : a;
    // Equal values make a pair, not equal indexes. In the first deal f2 and s1 match, since
    // perm1[2] and perm2[1] are both 1, while f1 and s1 hold 2 and 1 and fly back.
    if (perm1[static_cast<std::size_t>(SlotIndex(f))] != perm2[static_cast<std::size_t>(SlotIndex(s))]) {
        WrongCatch(a, b);
        co_await NextFrame();
        co_return;
    }
    TutorsOff();
    if (numTutor == 1) tutorOn = false;
    const Vector3 homeA = a->transform()->position();
    const Vector3 homeB = b->transform()->position();
    // The tweens only report; the catch is played out here, away from the tween update.
    landed = 0;
    // A tween may finish after the level is gone, so its callback tests a reference instead of
    // using a bare this.
    ObjectRef<LevelManagerPaintingEncircle> self(this);
    for (GameObject* slot : {a, b})
        slot->transform()->DOMove(point->position(), kFlySeconds).OnComplete([self] {
            if (self) ++self->landed;
        });
    // Captures only `this`: a temporary holding more does not survive a co_await here.
    co_await WaitUntil([this] { return landed == 2; });
    Log::Info("PLAY WINSSSSSSSOUND");
    if (Sounds* sounds = Sounds::_instance) sounds->PlayWin();
    for (auto [slot, home] : {std::pair{a, homeA}, std::pair{b, homeB}}) {
        // Hidden before it is moved, so the jump home is not seen. The next deal needs the slot in
        // its own place, and ActivateCurField shows it again.
        slot->SetActive(false);
        slot->transform()->SetPosition(home);
    }
    ShowCentre(f);
    co_await WaitForSeconds(kCentreSeconds);
    if (GameObject* centre = CentreImage()) centre->SetActive(false);
    num += 1;
    // With three pairs, counts 1 and 2 reopen drawing and count 3 wins.
    if (num < static_cast<int>(emojies1.size())) {
        paint = true;
    } else {
        tutorOn = false;
        Win();
    }
    co_await NextFrame();
}

void LevelManagerPaintingEncircle::ShowCentre(GameObject* f) {
    GameObject* centre = CentreImage();
    if (!centre) return;
    // emojies3 is indexed by the pair's value, not by the slot. A value past its end leaves the
    // sprite as it was.
    const int pair = perm1[static_cast<std::size_t>(SlotIndex(f))];
    if (pair < static_cast<int>(emojies3.size()))
        centre->GetComponent<SpriteRenderer>()->sprite = emojies3[static_cast<std::size_t>(pair)];
    centre->SetActive(true);
}

void LevelManagerPaintingEncircle::WrongCatch(GameObject* a, GameObject* b) {
    if (numTutor != 0) {
        numTutor -= 1;
        tutorOn = true;
    }
    const Vector3 centre = point->position();
    ObjectRef<LevelManagerPaintingEncircle> self(this);
    for (GameObject* slot : {a, b}) {
        ObjectRef<GameObject> ref(slot);
        const Vector3 home = slot->transform()->position();
        // Both slots fly for equal times, so one speaks for the pair: the fail sound plays once,
        // and paint returns once, after half a second in and half a second back.
        const bool first = slot == a;
        slot->transform()->DOMove(centre, kFlySeconds).OnComplete([ref, home, first, self] {
            if (!ref) return;
            if (first) {
                if (Sounds* sounds = Sounds::_instance) sounds->PlayFail();
            }
            auto back = ref->transform()->DOMove(home, kFlySeconds);
            if (first) back.OnComplete([self] {
                if (self) self->paint = true;
            });
        });
    }
}

}  // namespace smile
