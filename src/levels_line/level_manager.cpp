/*
 * Joins emojis of two or three columns with lines and judges the level once the lines are
 * complete. A drag or a tap first frees the links that the new pair would replace, then hands the
 * pair to TryJoin, which checks the marks, draws the line and judges when the count is full. The
 * marks in markedF, markedT and markedS decide what may still be joined, so they must change
 * together with the lines. The tutorial steps can be repeated at will: they draw or point only at
 * what is not yet shown, and TutorsOff clears a pair once it is joined.
 */
#include "levels_line/level_manager.h"

#include "game_flow/main_manager.h"
#include "levels_line/finger_go.h"
#include "platform/core/log.h"
#include "platform/render/line_renderer.h"
#include "platform/store/player_prefs.h"

namespace smile {

namespace {

// The line stops this far short of each emoji, so it meets the plate and not the picture.
constexpr float kLineInset = 0.6f;

// Column sizes that select a field; n3 is 0 for a layout of two columns.
struct FieldSetSize {
    std::size_t n1, n2, n3;
    const char* name;
};
constexpr FieldSetSize kFieldSets[] = {
    {3, 3, 0, "Set3_3"},   {4, 4, 0, "Set4_4"},   {5, 5, 0, "Set5_5"},     {3, 3, 3, "Set3_3_3"},
    {4, 4, 4, "Set4_4_4"}, {5, 5, 5, "Set5_5_5"}, {6, 6, 0, "Set_Circle"},
};

}  // namespace

// ---------------------------------------------------------------- set-up and lines

GameObject* LevelManager::FieldFor() const {
    // All three sizes must match exactly, so 4, 4 and 0 finds Set4_4 while 4, 4 and 4 finds
    // Set4_4_4. No two rows share the same sizes, so their order does not matter.
    for (const FieldSetSize& set : kFieldSets)
        if (emojies1.size() == set.n1 && emojies2.size() == set.n2 && emojies3.size() == set.n3)
            return MainManager::_instance->fields->FindChild(set.name);
    return nullptr;
}

GameObject* LevelManager::TutorFinger() const { return MainManager::_instance->fingerOneLevel; }

// The ends are sorted by x first, so the inset shortens the line whichever emoji was picked first:
// from x 2 to x -2 the line runs from -1.4 to 1.4.
std::vector<Vector3> LevelManager::Shape(Vector3 a, Vector3 b) const {
    const bool aLeft = a.x <= b.x;
    const Vector3 left = aLeft ? a : b;
    const Vector3 right = aLeft ? b : a;
    return {{left.x + kLineInset, left.y, 0}, {right.x - kLineInset, right.y, 0}};
}

// ---------------------------------------------------------------- joining rules

bool LevelManager::IsCorrect(GameObject* smile, char other) const {
    // The outer columns link only to the middle and hold one line per emoji, so their mark is the
    // bare name. A middle emoji holds one line per side, so its mark is the name plus the side: s1
    // joined to the first column is marked s1f and can still take s1t.
    switch (Column(smile)) {
        case 'f': return other != 'f' && other != 't' && !markedF.contains(smile->name);
        case 't': return other != 'f' && other != 't' && !markedT.contains(smile->name);
        case 's': return other != 's' && !markedS.contains(smile->name + other);
        default: return true;
    }
}

bool LevelManager::IsEdge(char type1, char type2) const { return type1 != type2 && !IsFirstAndThird(type1, type2); }

// Makes room for a new link towards the column in other; '0' means the emoji is picked up with no
// partner yet. With s1 linked on both sides of three columns, 't' removes just its third-column
// line, while '0' removes both. With one link, '0' removes nothing, so the open side can still be
// drawn.
void LevelManager::Free(GameObject* smile, char other) {
    const std::string& name = smile->name;
    switch (Column(smile)) {
        case 'f':
            if (markedF.contains(name)) RemoveLine(smile, '0');
            break;
        case 't':
            if (markedT.contains(name)) RemoveLine(smile, '0');
            break;
        case 's':
            if (!IsThreeColumns() && markedS.contains(name + 'f'))
                RemoveLine(smile, '0');
            else if (IsThreeColumns() && other != '0' && markedS.contains(name + other))
                RemoveLine(smile, other);
            // A fully joined middle emoji that is picked up again lets go of both lines.
            if (other == '0' && markedS.contains(name + 'f') && markedS.contains(name + 't')) RemoveLine(smile, '0');
            break;
        default: break;
    }
}

// Expects currentSmile1 and currentSmile2 to be set and their old links already freed, since a
// mark left over makes IsCorrect refuse the pair.
void LevelManager::TryJoin(bool inLine) {
    GameObject* one = currentSmile1;
    GameObject* two = currentSmile2;
    // Both directions are asked because each end has its own marks: a free first-column emoji is
    // still refused when the middle one already has a link on that side.
    if (!IsCorrect(one, Column(two)) || !IsCorrect(two, Column(one))) {
        if (!InSquare(one)) ShowMarker(one, false);
        if (!InSquare(two)) ShowMarker(two, false);
        if (inLine) {
            ShowMarker(one, true);  // the selection and its rubber band stay with the finger
        } else {
            // A refused tap drops the whole selection, so the next tap starts afresh.
            currentSmile1 = nullptr;
            if (currentLine) GameObject::Destroy(currentLine);
            currentLine = nullptr;
        }
        currentSmile2 = nullptr;
        return;
    }
    Mark(two, Column(one));
    Mark(one, Column(two));
    Jump(two);
    // The rubber band goes before the finished line is drawn, and currentLine is cleared so that
    // nothing keeps hold of the destroyed object.
    if (currentLine) GameObject::Destroy(currentLine);
    currentLine = nullptr;
    DrawLine();
    ShowMarker(one, true);
    ShowMarker(two, true);
    curType = 'o';
    // This has to run while both current emojis are still set, because TutorsOff compares their
    // names with the tutorial pair.
    TutorsOff();
    currentSmile1 = nullptr;
    // In three columns a middle emoji still missing a link carries the line on.
    const bool middleOpen = Column(two) == 's' &&
                            !(markedS.contains(two->name + 'f') && markedS.contains(two->name + 't'));
    // After f0 is joined to s1, s1 has its f mark but no t mark, so it becomes the new start and a
    // band grows from it. A join that ends on an outer emoji, or on a middle one with both links,
    // leaves no selection.
    if (IsThreeColumns() && middleOpen) {
        currentSmile1 = two;
        curType = 's';
        StartLine();
    }
    currentSmile2 = nullptr;
    withLine = inLine ? 1 : 2;
    // A full answer has one line per pair with two columns and two per row with three: three
    // columns of 4 are judged at 8 lines.
    if (!IsThreeColumns() && lines.size() == emojies1.size())
        Check();
    else if (IsThreeColumns() && lines.size() == 2 * emojies3.size())
        Check3();
    Play();
}

// ---------------------------------------------------------------- judging

bool LevelManager::IsRight(std::size_t line) const {
    // The perms give the pair value shown at each slot, and two slots are partners when their
    // values are equal: perm1[0] = 2 and perm2[1] = 2 make f0 and s1 a right pair. Lines can start
    // at either end, so both orders are tested.
    const GameObject* p1 = points1[line];
    const GameObject* p2 = points2[line];
    const auto a = static_cast<std::size_t>(SlotIndex(p1));
    const auto b = static_cast<std::size_t>(SlotIndex(p2));
    const char c1 = Column(p1), c2 = Column(p2);
    if (c1 == 'f' && c2 == 's') return perm1[a] == perm2[b];
    if (c1 == 's' && c2 == 'f') return perm2[a] == perm1[b];
    if (IsThreeColumns() && c1 == 's' && c2 == 't') return perm2[a] == perm3[b];
    if (IsThreeColumns() && c1 == 't' && c2 == 's') return perm3[a] == perm2[b];
    // Pairs within a column or between the outer two end here; IsCorrect refuses them before a
    // line is made.
    return true;
}

void LevelManager::Check3() {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!IsRight(i)) {
            Fail();  // the fail step colours the wrong lines
            return;
        }
    // A win with no saved value stores 1 and a later one stores 2. StartTutor counts the tutorial
    // as done only above 1, so a stored 1 still brings it back.
    if (tutor3On) PlayerPrefs::SetInt(kTutor3, PlayerPrefs::HasKey(kTutor3) ? 2 : 1);
    Win();
}

void LevelManager::Play() {
    for (std::size_t i = 0; i < lines.size(); ++i) PlayLine(i);
}

// ---------------------------------------------------------------- tutorial

void LevelManager::StartTutor() {
    const bool wasT = kTutor3.Get() > 1;
    Log::Info(std::string("WAS T ") + (wasT ? "True" : "False"));
    // Old guides must go first: DoTutor and DoTutor3 skip drawing while a guide line is set.
    if (tutorLine1) GameObject::Destroy(tutorLine1);
    if (tutorLine2) GameObject::Destroy(tutorLine2);
    tutorLine1 = nullptr;
    tutorLine2 = nullptr;
    if (needTutor || MainManager::_instance->levelNumer == 0) {
        DoTutor();
        needTutor = true;  // a restart shows it again
        tutorOn = true;
        tutorIdx = 1;
    }
    if (IsThreeColumns() && (!wasT || needTutor3)) {
        DoTutor3();
        needTutor3 = true;
        tutor3On = true;
    }
}

// Runs again on each tutorial update and does nothing while a guide stands. When TutorsOff removes
// the guide, the next call moves on to the lowest pair still open.
void LevelManager::DoTutor() {
    if (tutorLine1 || !LowestOpenPair(tutorP1, tutorP2)) return;  // shown, or every pair joined
    DrawLine(tutorP1->transform()->position(), tutorP2->transform()->position(), 1);
    PointFinger(TutorFinger(), tutorP1, tutorP2);
}

// Leads through the pair value 0 across all three columns, first to middle and then middle to
// third. The state is worked out anew on each call, so a link that was joined and then removed
// gets its guide back.
void LevelManager::DoTutor3() {
    tutorP1 = PairSlot('f', 0);
    tutorP2 = PairSlot('s', 0);
    tutorP3 = PairSlot('t', 0);
    const bool firstDone = Joined(tutorP1, tutorP2);
    const bool secondDone = Joined(tutorP2, tutorP3);
    GameObject* finger = MainManager::_instance->fingerOneLevel;
    const auto fingerShown = [finger] { return finger && finger->activeSelf(); };
    const auto pointAt = [finger](int pair, const GameObject* a, const GameObject* b) {
        // The finger is activated before _instance is read, because its OnEnable registers it
        // there and also clears stop, without which the slide would not repeat.
        SetActive(finger, true);
        FingerGo* go = FingerGo::_instance;
        if (!go) return;
        go->Kill();
        go->f = pair;
        go->SetPoint(a->transform()->position(), b->transform()->position());
    };
    if (!firstDone) {
        if (!tutorLine1) DrawLine(tutorP1->transform()->position(), tutorP2->transform()->position(), 1);
        const FingerGo* go = FingerGo::_instance;
        // The tag in f tells which pair the finger shows. Without this test each update would
        // restart the slide from its first point.
        if (!fingerShown() || !go || go->f != 1) pointAt(1, tutorP1, tutorP2);
    }
    if (!secondDone && !tutorLine2) DrawLine(tutorP2->transform()->position(), tutorP3->transform()->position(), 2);
    // The finger turns to the second pair only when it is hidden, which happens once TutorsOff has
    // cleared the first.
    if (tutorLine2 && !fingerShown()) pointAt(2, tutorP2, tutorP3);
}

void LevelManager::TutorsOff() {
    // The player may start at either end, so both orders count as the tutorial pair.
    const auto joinedPair = [this](const GameObject* a, const GameObject* b) {
        return (SameName(currentSmile1, a) && SameName(currentSmile2, b)) ||
               (SameName(currentSmile1, b) && SameName(currentSmile2, a));
    };
    GameObject* finger = MainManager::_instance->fingerOneLevel;
    if (tutorOn && tutorLine1 && joinedPair(tutorP1, tutorP2)) {
        GameObject::Destroy(tutorLine1);
        tutorLine1 = nullptr;
        SetActive(finger, false);
        Log::Info("TIST");
        return;
    }
    if (!tutor3On) return;
    if (joinedPair(tutorP1, tutorP2) && tutorLine1) {
        GameObject::Destroy(tutorLine1);
        tutorLine1 = nullptr;
        SetActive(finger, false);
    }
    if (joinedPair(tutorP2, tutorP3) && tutorLine2) {
        GameObject::Destroy(tutorLine2);
        tutorLine2 = nullptr;
        SetActive(finger, false);
    }
}

void LevelManager::UpdateTutors() {
    if (tutor3On) DoTutor3();
    if (tutorOn) DoTutor();
}

// ---------------------------------------------------------------- per frame

void LevelManager::FollowFinger() {
    // Needs a current line. Only point 1 follows the pointer; point 0 stays where the band began.
    auto* line = currentLine->GetComponent<LineRenderer>();
    line->SetPosition(1, PointerWorld());
    line->widthMultiplier = kLineWidth;
    currentSmileTmp = nullptr;
}

void LevelManager::DragJoin() {
    GameObject* hit = PickSlot();
    if (!hit) {
        currentSmileTmp = nullptr;
        return;
    }
    const char ch = Column(hit);
    // The start emoji itself, its own column and a jump between the outer columns are passed over,
    // so the band keeps following the finger across them.
    if (SameName(hit, currentSmile1) || ch == curType || IsFirstAndThird(curType, ch)) return;
    currentSmile2 = hit;
    // A middle start emoji gives up only its link on the side of the emoji just reached; its link
    // on the other side stays.
    if (IsThreeColumns() && Column(currentSmile1) == 's') Free(currentSmile1, ch);
    _isMovePencil = false;
    Free(currentSmile2, Column(currentSmile1));
    TryJoin(true);
    currentSmileTmp = nullptr;
}

// Frees links as a drag does, but passes false, so a refused pair clears the selection instead of
// keeping a band.
void LevelManager::TapJoin(GameObject* slot) {
    currentSmileTmp = nullptr;
    currentSmile2 = slot;
    if (IsThreeColumns() && Column(currentSmile1) == 's') Free(currentSmile1, Column(slot));
    Free(slot, Column(currentSmile1));
    TryJoin(false);
}

void LevelManager::Detach(GameObject* slot) { Free(slot, '0'); }

}  // namespace smile
