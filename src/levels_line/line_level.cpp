/*
 * Runs a round of joining emoji slots: it deals values to the slots, turns touches into lines and
 * judges them. The permutations map a slot's index to a value, which picks its sprite, and hints
 * search them the other way. A finished line sits at one index in lines, points1 and points2,
 * which must grow and shrink together, while the marked sets record by name what is joined.
 * Sprites can be set only after both the permutations and the field are ready. Update then drives
 * the round frame by frame until ended is set, and LateUpdate colours the rings from the result.
 */
#include "levels_line/line_level.h"

#include <cmath>
#include <utility>

#include "ads/video_script.h"
#include "game_flow/input_controller.h"
#include "game_flow/main_manager.h"
#include "game_flow/sounds.h"
#include "levels_line/finger_go.h"
#include "levels_line/line_path.h"
#include "levels_line/line_shake.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/render_device.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/haptics.h"
#include "platform/time/random.h"
#include "platform/tween/tween.h"

namespace smile {

namespace {

// TintMarkers compares a line's colour with this exact value to learn that it was shown as wrong,
// so wrong lines must be painted with this constant and no near shade.
constexpr Color kWrongLine{0.8784f, 0.0862f, 0.0392f, 1};
// Under the slots' rings and plates, over their shadows: a line meets an emoji at its ring.
constexpr int kLineOrder = -4;
// A soft drop shadow, as under the plates.
constexpr Color kLineShadow{0.47f, 0.31f, 0.35f, 0.22f};
constexpr Vector2 kLineShadowOffset{0.03f, -0.06f};
// The rings: blue for a joined emoji, as its line; orange for the current selection.
constexpr Color kJoinedRing = Color::FromBytes(92, 108, 250);
constexpr Color kSelectedRing = Color::FromBytes(255, 166, 48);
// The cross a wrong line carries at its middle, on a small white disc.
constexpr float kCrossPlateSize = 0.46f, kCrossSize = 0.3f;

}  // namespace

// ---------------------------------------------------------------- lifecycle

void LineLevel::OnEnable() {
    // InitPerms appends to these lists, so they must be empty first; leftovers would deal the same
    // value twice.
    perm1.clear();
    perm2.clear();
    perm3.clear();
    InitPerms();
    GetFieldSet();
    InitFieldSprites();
    ActivateCurField();
    points1.clear();
    points2.clear();
    lines.clear();
    marked.clear();
    markedS.clear();
    markedF.clear();
    markedT.clear();
    StartTutor();
    ended = false;
    skipOn = false;
}

void LineLevel::OnDisable() {
    // The manager may already be gone when the game closes, so its buttons are touched only if it
    // exists. Clear makes the same test for itself.
    if (MainManager* mm = MainManager::_instance) {
        SetActive(TutorFinger(), false);
        SetActive(mm->hintButton, false);
        SetActive(mm->skipButton, false);
    }
    Clear();
}

void LineLevel::Restart() {
    // Remembered now because Clear drops the hint and resets hintIn. The hint can be taken again
    // only after the new deal, since it looks up slots through the fresh permutations and field.
    const bool paidHint = hintIn;
    Clear();
    InitPerms();
    GetFieldSet();
    InitFieldSprites();
    RestartTutor();
    ActivateCurField();
    ended = false;
    if (paidHint) TakeHint();  // the player paid for it: show it on the new deal
    // In this branch the skip is offered only on a level being tried again.
    if (VideoScript* ad = VideoScript::_instance; ad && ad->skipTest == 1) skipOn = true;
}

void LineLevel::Clear() {
    for (auto& line : lines)
        if (line) GameObject::Destroy(line);
    // Clear can run before a field has been chosen, so the field is tested first.
    if (currentField)
        for (const auto& slot : currentField->children()) ShowMarker(slot.get(), false);
    lines.clear();
    points1.clear();
    points2.clear();
    perm2.clear();
    perm3.clear();
    perm1.clear();
    marked.clear();
    markedF.clear();
    markedS.clear();
    markedT.clear();
    if (MainManager* mm = MainManager::_instance) {
        // This test has to come before the tutorial lines are set to null below, or the finger
        // would stay on screen.
        SetActive(mm->skipButton, false);
        // The finger showed the tutorial lines of the old deal; the new deal points it again.
        if (tutorLine1 || tutorLine2) SetActive(TutorFinger(), false);
    }
    SetActive(currentField, false);
    if (tutorLine1) GameObject::Destroy(tutorLine1);
    if (tutorLine2) GameObject::Destroy(tutorLine2);
    tutorLine1 = nullptr;
    tutorLine2 = nullptr;
    DropHint();  // it joins two slots of the old deal
}

void LineLevel::Update() {
    // Runs even after the round has ended, because that is what takes the hint and skip buttons
    // away. The pencil likewise moves before the pause test, so a pause does not freeze it.
    UpdateHelpButtons();
    if (ended) {
        PencilOff();
        return;
    }
    MovePencil();
    if (Paused()) return;
    UpdateTutors();
    // A moving finger with a line in hand uses up the frame. Despite its name, TouchesWithoutLine
    // also runs with a line in hand when the finger rests or lifts, and that is where a release is
    // handled.
    if (currentLine && Touching(TouchPhase::Moved)) {
        FollowFinger();
        DragJoin();
        return;
    }
    TouchesWithoutLine();
}

void LineLevel::LateUpdate() { TintMarkers(); }

void LineLevel::TintMarkers() {
    if (!currentField) return;
    for (const auto& child : currentField->children()) {
        GameObject* slot = child.get();
        // The first child of a slot is its ring; ShowMarker relies on the same order.
        auto* ring = slot->GetChild(0)->GetComponent<SpriteRenderer>();
        if (!ring) continue;
        const bool selected = SameName(slot, currentSmile1) || SameName(slot, currentSmileTmp);
        // The colour is worked out afresh each time, so nothing has to be undone when a line goes.
        // Selection wins over all else: a selected slot stays orange even if one of its lines is
        // red.
        ring->color = selected || !InSquare(slot) ? kSelectedRing : kJoinedRing;
        // A ring takes the red of its wrong line, once the line shows it.
        for (std::size_t i = 0; i < lines.size() && !selected; ++i)
            if ((SameName(points1[i], slot) || SameName(points2[i], slot)) && lines[i] &&
                lines[i]->GetComponent<LineRenderer>()->GetColor() == kWrongLine)
                ring->color = kWrongLine;
    }
}

// ---------------------------------------------------------------- set-up

void LineLevel::InitPerms() {
    for (int i = 0; i < static_cast<int>(emojies1.size()); ++i) perm1.push_back(i);
    for (int i = 0; i < static_cast<int>(emojies2.size()); ++i) perm2.push_back(i);
    for (int i = 0; i < static_cast<int>(emojies3.size()); ++i) perm3.push_back(i);
    // Deals again only while all rows match straight across. {0, 1, 2} against {0, 1, 2} is
    // shuffled once more, while {0, 2, 1} against {0, 1, 2} is accepted at row 1. Columns of one
    // emoji each could never differ, so a level needs at least two. The third column takes no part
    // in the test.
    for (;;) {
        Shuffle(perm1);
        Shuffle(perm2);
        Shuffle(perm3);
        for (std::size_t i = 0; i < perm1.size(); ++i)
            if (i >= perm2.size() || perm1[i] != perm2[i]) return;
    }
}

void LineLevel::Shuffle(std::vector<int>& a) {
    // The size becomes an int before 1 is taken off, so an empty list gives -1 and the loop is
    // skipped instead of wrapping round. Example: {0, 1, 2} with j = 0 at i = 2 gives {2, 1, 0},
    // then j = 0 at i = 1 gives {1, 2, 0}.
    for (int i = static_cast<int>(a.size()) - 1; i >= 1; --i) {
        int j = Random::Range(0, i);
        std::swap(a[static_cast<std::size_t>(i)], a[static_cast<std::size_t>(j)]);
    }
}

void LineLevel::GetFieldSet() {
    // A null answer leaves the previous field in place, so the set-up steps that follow need one
    // to have been found at some time.
    if (GameObject* field = FieldFor()) currentField = field;
}

// Asks FieldFor directly instead of using currentField, so it works before the level is enabled.
// The deal is not known yet, so a slot is prepared for all the emojis of its column.
void LineLevel::PrepareAhead(RenderDevice& device, float pixelsPerUnit) const {
    GameObject* field = FieldFor();
    if (!field) return;
    std::set<std::pair<const Sprite*, long>> asked;
    for (const auto& child : field->children()) {
        const auto* renderer = child->GetComponent<SpriteRenderer>();
        const char column = Column(child.get());
        const std::vector<Sprite>* emojies = column == 'f' ? &emojies1 : column == 's' ? &emojies2 : column == 't' ? &emojies3 : nullptr;
        if (!renderer || !emojies) continue;
        for (const Sprite& emoji : *emojies) {
            const float pixels = renderer->DrawnPixels(emoji, pixelsPerUnit);
            // Slots of nearly equal size share one request: 95.8 and 96.3 pixels both round to 96,
            // so the second insert fails and Prepare is not called again. Sprites are told apart
            // by address, which holds because the lists do not change here.
            if (asked.insert({&emoji, std::lround(pixels)}).second) device.Prepare(emoji, pixels);
        }
    }
}

void LineLevel::InitFieldSprites() {
    for (const auto& child : currentField->children()) {
        GameObject* slot = child.get();
        // The slot's index goes through the permutation: with perm1 {0, 2, 1}, slot f1 shows
        // emojies1[2]. The index is not checked, so a field must not have more slots in a column
        // than the level has emojis for it.
        const auto index = static_cast<std::size_t>(SlotIndex(slot));
        auto* renderer = slot->GetComponent<SpriteRenderer>();
        switch (Column(slot)) {
            case 'f': renderer->sprite = emojies1[static_cast<std::size_t>(perm1[index])]; break;
            case 's': renderer->sprite = emojies2[static_cast<std::size_t>(perm2[index])]; break;
            case 't': renderer->sprite = emojies3[static_cast<std::size_t>(perm3[index])]; break;
            default: break;
        }
    }
}

void LineLevel::ActivateCurField() {
    currentField->SetActive(true);
    for (const auto& child : currentField->children()) {
        ShowMarker(child.get(), false);
        // A level may hide slots while it is played, as the encircle level does with caught pairs,
        // so they are all switched on again for the new deal.
        child->SetActive(true);
        child->GetComponent<Renderer>()->SetEnabled(true);
    }
}

// ---------------------------------------------------------------- lines

GameObject* LineLevel::NewLine(const std::string& lineName, bool tutorMaterial) {
    MainManager* mm = MainManager::_instance;
    GameObject* obj = GameObject::Create(lineName, gameObject());
    auto* line = obj->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->useWorldSpace = true;
    line->sortingLayerName = "OnTop";
    line->sortingOrder = kLineOrder;
    // Width 1 is only a start: callers narrow the line through the end widths or widthMultiplier.
    // The pattern length below is fixed before that, so narrowing the line later does not change
    // the tiling.
    line->startWidth = line->endWidth = 1;
    line->shadowColor = kLineShadow;
    line->shadowOffset = kLineShadowOffset;
    line->materialName = tutorMaterial ? mm->TutorLineMaterial : mm->LineMaterial;
    // The texture tiles twice per world unit at the width the line is born with.
    line->patternLength = line->widthMultiplier / 2;
    return obj;
}

// The guide is only returned, so the caller must keep it in order to destroy it later. It never
// enters lines and is therefore not judged.
GameObject* LineLevel::DrawGuide(Vector3 a, Vector3 b, const std::string& lineName) {
    GameObject* obj = NewLine(lineName, true);
    auto* line = obj->GetComponent<LineRenderer>();
    line->SetPositions(Shape(a, b));
    line->startWidth = line->endWidth = kLineWidth;
    return obj;
}

void LineLevel::StartLine() {
    if (!currentSmile1) return;
    GameObject* obj = NewLine("currentLine", false);
    auto* line = obj->GetComponent<LineRenderer>();
    Vector3 p = currentSmile1->transform()->position();
    line->SetPositionCount(BandPoints());
    // All the points start on the slot's centre, so the band has no length until the finger moves.
    // A level that wants a growing stroke asks for a single point.
    for (int i = 0; i < BandPoints(); ++i) line->SetPosition(i, {p.x, p.y, 0});
    line->widthMultiplier = kLineWidth;
    currentLine = obj;
    moved = true;
}

void LineLevel::DrawLine(Vector3 p1, Vector3 p2, int tutor) {
    // 0 is a player's line, 1 and 2 are the tutorial lines, and any other value is the hint. The
    // chosen member takes over the guide; a guide it held before is not destroyed here.
    if (tutor != 0) {
        const char* name = tutor == 1 ? "tutorLine1" : tutor == 2 ? "tutorLine2" : "hintLine";
        GameObject* guide = DrawGuide(p1, p2, name);
        (tutor == 1 ? tutorLine1 : tutor == 2 ? tutorLine2 : hintLine) = guide;
        return;
    }
    GameObject* obj = NewLine("line", false);
    auto* line = obj->GetComponent<LineRenderer>();
    line->SetPositions(Shape(p1, p2));
    line->startWidth = line->endWidth = kLineWidth;
    // Whoever calls this with tutor 0 must also add the two ends to points1 and points2, as
    // DrawLine() does, or the three lists fall out of step.
    lines.push_back(obj);
}

void LineLevel::DrawLine() {
    const std::string there = currentSmile1->name + currentSmile2->name;
    // A pair is stored in both orders, so joining f0 to s1 adds "f0s1" and "s1f0" and a second
    // join from either end is ignored. RemoveLine erases both, which is what lets the pair be
    // joined again.
    if (marked.contains(there)) return;
    marked.insert(there);
    marked.insert(currentSmile2->name + currentSmile1->name);
    points1.push_back(currentSmile1);
    points2.push_back(currentSmile2);
    DrawLine(currentSmile1->transform()->position(), currentSmile2->transform()->position(), 0);
}

// ---------------------------------------------------------------- joining rules

void LineLevel::Mark(GameObject* smile, char other) {
    switch (Column(smile)) {
        case 'f': markedF.insert(smile->name); break;
        case 't': markedT.insert(smile->name); break;
        // A middle slot can hold a line to each side, so its key also names the far column: s1
        // joined to the first column becomes "s1f". Outer slots have one side only, and other is
        // ignored for them.
        case 's': markedS.insert(smile->name + other); break;
        default: break;
    }
}

bool LineLevel::InSquare(GameObject* smile) const {
    switch (Column(smile)) {
        case 's': return markedS.contains(smile->name + 'f') || markedS.contains(smile->name + 't');
        case 't': return markedT.contains(smile->name);
        default: return markedF.contains(smile->name);
    }
}

// Removes the lines that end at smile. '0' takes them all; another c narrows the choice only for a
// middle slot of a three-column level. With s1 joined to f0 and t2, 'f' drops the line to f0 and
// keeps the one to t2. The far slot's ring is put out here, while smile's own ring is left to the
// caller.
void LineLevel::RemoveLine(GameObject* smile, char c) {
    std::vector<ObjectRef<GameObject>> keptLines, kept1, kept2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        GameObject* a = points1[i];
        GameObject* b = points2[i];
        if (!SameName(a, smile) && !SameName(b, smile)) {
            keptLines.push_back(lines[i]);
            kept1.push_back(a);
            kept2.push_back(b);
            continue;
        }
        // The ends are stored in drawing order, so they are swapped to make a the given slot and b
        // the far one. The lists themselves are not changed by this.
        if (!SameName(a, smile)) std::swap(a, b);
        const char farColumn = Column(b);
        const bool removes = c == '0' || !IsThreeColumns() || Column(a) != 's' || farColumn == c;
        if (!removes) {
            keptLines.push_back(lines[i]);
            kept1.push_back(a);
            kept2.push_back(b);
            continue;
        }
        if (lines[i]) GameObject::Destroy(lines[i]);
        marked.erase(a->name + b->name);
        marked.erase(b->name + a->name);
        switch (Column(a)) {
            case 's': markedS.erase(smile->name + farColumn); break;
            case 'f': markedF.erase(smile->name); break;
            case 't': markedT.erase(smile->name); break;
            default: break;
        }
        switch (farColumn) {
            case 's':
                markedS.erase(b->name + Column(a));
                // The far middle slot may still be joined on its other side, and then its ring
                // must stay.
                if (!markedS.contains(b->name + 't') && !markedS.contains(b->name + 'f')) ShowMarker(b, false);
                break;
            case 'f':
                markedF.erase(b->name);
                ShowMarker(b, false);
                break;
            case 't':
                markedT.erase(b->name);
                ShowMarker(b, false);
                break;
            default: break;
        }
    }
    lines = std::move(keptLines);
    points1 = std::move(kept1);
    points2 = std::move(kept2);
}

// ---------------------------------------------------------------- judging and feedback

void LineLevel::Fail() {
    // Set before the manager is told, so that from the next frame Update takes no more touches.
    ended = true;
    MainManager::_instance->Fail();
}

void LineLevel::Win() {
    ended = true;
    MainManager::_instance->Win(1.0f, false);
}

void LineLevel::Check() {
    // Only drawn lines are judged, and an empty list would pass, so the caller decides when the
    // board is full. One wrong line is enough to fail, but ChangeColors then paints all the wrong
    // ones.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!IsRight(i)) {
            ended = true;
            ChangeColors();
            Fail();
            return;
        }
    tutor3On = false;
    tutorOn = false;
    Win();
}

void LineLevel::ChangeColors() {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!IsRight(i) && lines[i]) {
            lines[i]->GetComponent<LineRenderer>()->SetColor(kWrongLine);
            MarkWrong(lines[i]);
        }
}

void LineLevel::MarkWrong(GameObject* line) {
    // ShowMistakes and Check can both reach the same line, and it must carry only one cross. The
    // mark is a child of the line, so it goes when the line goes.
    if (line->FindChild("wrongMark")) return;
    GameObject* mark = GameObject::Create("wrongMark", line);
    mark->transform()->SetPosition(LinePath::Middle(line->GetComponent<LineRenderer>()->positions()));
    auto* plate = mark->AddComponent<SpriteRenderer>();
    plate->sprite = Sprite::Shape(ShapeKind::Circle, {kCrossPlateSize, kCrossPlateSize});
    plate->sortingOrder = kLineOrder;
    GameObject* cross = GameObject::Create("cross", mark);
    auto* glyph = cross->AddComponent<SpriteRenderer>();
    glyph->sprite = Sprite::Emoji("✖️", kCrossSize);
    glyph->sortingOrder = kLineOrder;
}

void LineLevel::ShowMistakes() {
    ChangeColors();
    // A line that already has a LineShake is skipped, so showing the mistakes again does not stack
    // a second one.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!IsRight(i) && lines[i] && !lines[i]->GetComponent<LineShake>()) lines[i]->AddComponent<LineShake>();
}

void LineLevel::PlayLine(std::size_t line) const {
    Sounds* sounds = Sounds::_instance;
    if (IsRight(line)) {
        Log::Info("PLAY WINSSSSSSSOUND");
        if (sounds) sounds->PlayWin();
    } else if (sounds) {
        sounds->PlayFail();
    }
}

void LineLevel::Jump(GameObject* smile) {
    Haptics::LightTap();
    // Held as a reference because the slot may be destroyed during the quarter of a second before
    // the second tween starts.
    ObjectRef<Transform> t = smile->transform();
    t->DOScale({1.15f, 1.15f, 1}, 0.25f).OnComplete([t] {
        if (t) t->DOScale({1, 1, 1}, 0.15f);
    });
}

// ---------------------------------------------------------------- pairs, hints and skip

GameObject* LineLevel::PairSlot(char column, int v) const {
    const std::vector<int>& perm = column == 'f' ? perm1 : column == 's' ? perm2 : perm3;
    // Searches the permutation backwards, from value to index: with perm1 {0, 2, 1}, value 2 is
    // found at index 1 and gives slot f1. A value the column does not hold gives null.
    for (std::size_t i = 0; i < perm.size(); ++i)
        if (perm[i] == v) return currentField->FindChild(SlotName(column, static_cast<int>(i)));
    return nullptr;
}

bool LineLevel::LowestOpenPair(ObjectRef<GameObject>& f, ObjectRef<GameObject>& s) const {
    // A pair counts as open until its own two slots are joined, so an emoji tied to a wrong
    // partner is still offered. When nothing is open, f and s are left untouched.
    for (int v = 0; v < static_cast<int>(perm1.size()); ++v)
        if (!Joined(PairSlot('f', v), PairSlot('s', v))) {
            f = PairSlot('f', v);
            s = PairSlot('s', v);
            return true;
        }
    return false;
}

bool LineLevel::Joined(const GameObject* a, const GameObject* b) const {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const GameObject* p1 = points1[i];
        const GameObject* p2 = points2[i];
        if ((SameName(p1, a) && SameName(p2, b)) || (SameName(p1, b) && SameName(p2, a))) return true;
    }
    return false;
}

void LineLevel::PointFinger(GameObject* finger, const GameObject* a, const GameObject* b) {
    SetActive(finger, true);  // showing it makes it the current finger
    if (FingerGo* go = FingerGo::_instance) go->SetPoint(a->transform()->position(), b->transform()->position());
}

void LineLevel::TakeHint() {
    SetActive(MainManager::_instance->hintButton, false);
    hintIn = true;
    // The first and second columns are tried first, and the third only when those pairs are all
    // joined. In a two-column level the third-column lookup finds no slot, which leads to the
    // empty case below.
    if (!TakeHintPoints2()) TakeHintPoints3();
    if (!hintO1 || !hintO2) {
        hintIn = false;  // nothing is left to show: a two-column level with every pair joined
        return;
    }
    if (hintLine) GameObject::Destroy(hintLine);  // a second payment moves the hint, not doubles it
    hintLine = DrawGuide(hintO1->transform()->position(), hintO2->transform()->position(), "hintLine");
    PointFinger(HintFinger(), hintO1, hintO2);
}

bool LineLevel::TakeHintPoints2() { return LowestOpenPair(hintO1, hintO2); }

bool LineLevel::TakeHintPoints3() {
    for (int v = 0; v < static_cast<int>(perm1.size()); ++v) {
        hintO1 = PairSlot('s', v);
        hintO2 = PairSlot('t', v);
        // Stops with the first unjoined pair still in hintO1 and hintO2. If all are joined, the
        // last pair looked at stays there.
        if (!Joined(hintO1, hintO2)) break;
    }
    return true;
}

void LineLevel::HintOff() {
    if (Joined(hintO1, hintO2)) DropHint();
}

void LineLevel::DropHint() {
    // Clear calls this whether or not a hint is up, so it leaves early and does not disturb a
    // finger that is showing something else.
    if (!hintIn && !hintLine) return;
    if (MainManager::_instance) SetActive(HintFinger(), false);  // gone first when the game closes
    if (FingerGo* finger = FingerGo::_instance) finger->Kill();
    if (hintLine) GameObject::Destroy(hintLine);
    hintLine = nullptr;
    hintIn = false;
}

void LineLevel::HasMissTake() {
    const VideoScript* ad = VideoScript::_instance;
    // Once earned, the offer stays through retries: only OnEnable takes skipOn back.
    if (skipOn || !ad || ad->skipTest != 2) return;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!IsRight(i)) skipOn = true;
}

void LineLevel::UpdateHelpButtons() {
    MainManager* mm = MainManager::_instance;
    if (!HasHelp()) {
        SetActive(mm->hintButton, false);
        SetActive(mm->skipButton, false);
        return;
    }
    const VideoScript* ad = VideoScript::_instance;
    const bool videoReady = ad && ad->isRevardedAvailable;
    // The third-column tutorial counts as running only while its lines are still up, so the
    // buttons need not wait for its flag to clear.
    const bool tutorialRuns = tutorOn || (tutor3On && !TutorLinesGone());
    SetActive(mm->hintButton, !ended && !hintIn && videoReady && !tutorialRuns);
    // Must come before the skip button is set, so that a mistake brings the button in the same
    // frame.
    if (!ended) HasMissTake();  // earns the offer in its branch
    // Without a video ready, the skip is still offered as long as the manager has no skip recorded
    // in wasSkip.
    SetActive(mm->skipButton, !ended && skipOn && (videoReady || !mm->wasSkip) && !tutorialRuns);
    if (hintIn) HintOff();
}

// ---------------------------------------------------------------- touches, pointer and pencil

bool LineLevel::DropBand(bool released) {
    // True means the release has been used up, and HandleTouches then stops. After a plain tap
    // currentSmile1 stays set, so the slot remains selected and a second tap can join it.
    if (!currentLine || !released) return false;
    // The rubber band was let go away from any partner.
    GameObject::Destroy(currentLine);
    currentLine = nullptr;
    _isMovePencil = false;
    if (withLine == 1 && curType == 's') {
        withLine = 0;
        currentSmile1 = nullptr;  // a line carried on from a drag is dropped with it
    }
    return true;
}

// Serves both dragging and tapping. Pressing f0 selects it and starts a band, and letting go drops
// the band but keeps f0. Pressing s1 then only marks it in currentSmileTmp, and releasing on s1
// calls TapJoin. If the finger slides off s1 first, SlideOff makes s1 the new selection. A release
// that joins nothing clears both.
void LineLevel::HandleTouches() {
    const bool began = Touching(TouchPhase::Began);
    const bool released = Touching(TouchPhase::Ended);
    if (DropBand(released)) return;
    if (!currentLine && (released || began)) {
        if (GameObject* hit = PickSlot()) {
            Say("TAKE " + hit->name);
            const char ch = Column(hit);
            // The press starts a new selection when a join is not possible: same column, first
            // with third, or nothing selected. The last case is a middle slot carried on with
            // withLine 2 that already has a line to that side.
            const bool reselect = ch == curType || IsFirstAndThird(curType, ch) || !currentSmile1 ||
                                  (withLine == 2 && markedS.contains(currentSmile1->name + ch));
            if (began && reselect) {
                Select(hit);
                return;
            }
            if (currentSmile1) {
                if (released) {
                    TapJoin(hit);
                    return;
                }
                ShowMarker(hit, true);
                currentSmileTmp = hit;
            }
        }
    }
    if (Touching(TouchPhase::Moved) && currentSmileTmp) {
        // While the finger is still over a slot, the press remains a possible tap.
        if (PickSlot()) return;
        SlideOff();
    }
    if (released) {
        if (currentSmileTmp) ShowMarker(currentSmileTmp, false);
        if (currentSmile1) {
            ShowMarker(currentSmile1, false);
            currentSmile1 = nullptr;
        }
        currentSmileTmp = nullptr;
    }
}

void LineLevel::Select(GameObject* slot) {
    // A joined slot keeps its ring when the selection moves on; only an unjoined one loses it.
    if (currentSmile1 && !InSquare(currentSmile1)) ShowMarker(currentSmile1, false);
    _isMovePencil = true;
    Say("QQQQQQQQQQQQQQQQQq");
    ShowMarker(slot, true);
    currentSmile1 = slot;
    withLine = 0;
    curType = Column(slot);
    Jump(slot);
    Detach(slot);
    // StartLine reads currentSmile1 and does nothing without it, so the selection has to be set
    // before this.
    StartLine();
    currentSmileTmp = nullptr;
}

void LineLevel::SlideOff() {
    if (currentSmile1 && !InSquare(currentSmile1)) ShowMarker(currentSmile1, false);
    Say("XXXXXXXXXXXXXXXXXXXXXXXX");
    // The ring of the pressed slot is already lit by HandleTouches, so only the old selection's
    // ring needs care here.
    GameObject* pressed = currentSmileTmp;
    currentSmile1 = pressed;
    curType = Column(pressed);
    withLine = 0;
    Jump(pressed);
    Detach(pressed);
    StartLine();
    currentSmileTmp = nullptr;
}


void LineLevel::PencilOff() {
    _isMovePencil = false;
    if (MainManager* mm = MainManager::_instance; mm && mm->pencil) mm->pencil->gameObject()->SetActive(false);
}

void LineLevel::MovePencil() {
    GameObject* pencil = MainManager::_instance->pencil->gameObject();
    if (!_isMovePencil) {
        pencil->SetActive(false);
        return;
    }
    pencil->SetActive(true);
    Vector3 p = PointerWorld();
    Vector3 scale = pencil->transform()->localScale();
    // The pencil sits up and to the right of the pointer by its own scale: pointer (1, 2) and
    // scale 0.5 put it at (1.5, 2.5).
    pencil->transform()->SetPosition({p.x + scale.x, p.y + scale.y, 0});
}

Vector3 LineLevel::PointerWorld() {
    Vector2 mouse = Input::mousePosition();
    Vector3 p = Camera::main()->ScreenToWorldPoint({mouse.x, mouse.y, 0});
    // The camera's depth is dropped, so that points taken from the pointer lie in the same z = 0
    // plane as the band's start.
    return {p.x, p.y, 0};
}

GameObject* LineLevel::PickSlot() const {
    Vector2 mouse = Input::mousePosition();
    Ray ray = Camera::main()->ScreenPointToRay({mouse.x, mouse.y, 0});
    RaycastHit2D hit = Physics2D::Raycast(ray.origin, ray.direction);
    if (!hit) return nullptr;
    GameObject* obj = hit.collider->gameObject();
    // Only the collider the ray reports counts: if that object is not tagged as a smile, the
    // answer is null even with a slot behind it.
    return obj->CompareTag("Smile") ? obj : nullptr;
}

void LineLevel::ShowMarker(GameObject* slot, bool show) { slot->GetChild(0)->SetActive(show); }

void LineLevel::SetActive(GameObject* obj, bool active) {
    if (obj) obj->SetActive(active);
}

bool LineLevel::Touching(TouchPhase phase) { return InputController::IsTouchOnScreen(phase, false, -1); }

// The outer columns are not joined to each other, so HandleTouches treats a press from one to the
// other as a fresh selection.
bool LineLevel::IsFirstAndThird(char a, char b) { return (a == 'f' && b == 't') || (a == 't' && b == 'f'); }

}  // namespace smile
