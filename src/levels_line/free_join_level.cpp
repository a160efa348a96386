/*
 * Joins two chosen emojis at once, judges the lines after each join and runs an idle-timed
 * tutorial. A drag (DragJoin) or a tap (TapJoin) sets the second emoji, strips its old line and
 * goes to TryJoin, which draws the new line, recolours through ChangeColors and calls Check once
 * the count is full. UpdateTutors counts the idle time and brings DoTutor back, while a right line
 * ends the tutorial through TutorsOff.
 */
#include "levels_line/free_join_level.h"

#include "game_flow/main_manager.h"
#include "levels_line/finger_line.h"
#include "platform/core/log.h"
#include "platform/render/line_renderer.h"
#include "platform/time/time.h"

namespace smile {

namespace {

constexpr float kIdleSeconds = 2.0f;
constexpr float kFingerLegSeconds = 0.7f;

}  // namespace

GameObject* FreeJoinLevel::TutorFinger() const { return fingerLine ? fingerLine->gameObject() : nullptr; }

GameObject* FreeJoinLevel::HintFinger() const { return MainManager::_instance->finger; }

// ---------------------------------------------------------------- joining and judging

void FreeJoinLevel::TryJoin(bool inLine) {
    GameObject* one = currentSmile1;
    GameObject* two = currentSmile2;
    Mark(two, Column(one));
    Mark(one, Column(two));
    Jump(two);
    DrawLine();
    if (currentLine) GameObject::Destroy(currentLine);
    currentLine = nullptr;
    ShowMarker(one, true);
    ShowMarker(two, true);
    curType = 'o';
    currentSmile1 = nullptr;
    currentSmile2 = nullptr;
    withLine = inLine ? 1 : 2;
    ChangeColors();
    // Counts lines, right or wrong: with three pairs the verdict comes at the third line.
    if (lines.size() == emojies1.size()) Check();
    Play();
}

void FreeJoinLevel::TapJoin(GameObject* slot) {
    currentSmileTmp = nullptr;
    currentSmile2 = slot;
    RemoveLine(slot, '0');
    TryJoin(false);
}

// The ends may come in either order: they are sorted into first and second column, then their pair
// values are compared. Slots 'f' 0 and 's' 2 match when perm1[0] equals perm2[2]; two emojis of
// one column are wrong whatever their values.
bool FreeJoinLevel::IsRight(std::size_t line) const {
    const GameObject* p1 = points1[line];
    const GameObject* p2 = points2[line];
    const GameObject* f = Column(p1) == 'f' ? p1 : p2;
    const GameObject* s = Column(p1) == 'f' ? p2 : p1;
    if (Column(f) != 'f' || Column(s) != 's') return false;
    return perm1[static_cast<std::size_t>(SlotIndex(f))] == perm2[static_cast<std::size_t>(SlotIndex(s))];
}

void FreeJoinLevel::ChangeColors() {
    LineLevel::ChangeColors();
    // Several right lines may call TutorsOff in one pass; after the first call the guide is null
    // and the rest return.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (IsRight(i))
            TutorsOff();
        else
            Log::Info("QQQQQQQ");
    }
}

void FreeJoinLevel::Play() {
    // The guard keeps size() - 1 from wrapping round on an empty list.
    if (!lines.empty()) PlayLine(lines.size() - 1);
}

// ---------------------------------------------------------------- tutorial

bool FreeJoinLevel::PickTutorPair() { return LowestOpenPair(tutorP1, tutorP2); }

void FreeJoinLevel::DoTutor() {
    if (tutorLine1 || !PickTutorPair()) return;
    tutorLine1 = DrawGuide(tutorP1->transform()->position(), tutorP2->transform()->position(), "tutorLine1");
    SetActive(TutorFinger(), true);
    if (fingerLine)
        fingerLine->StartMove(TutorPath(tutorLine1->GetComponent<LineRenderer>()->positions()), true,
                              kFingerLegSeconds);
}

void FreeJoinLevel::TutorsOff() {
    if (!tutorLine1) return;
    GameObject::Destroy(tutorLine1);
    tutorLine1 = nullptr;
    SetActive(TutorFinger(), false);
    Log::Info("TIST");
}

// A drag or a shown guide restarts the wait, so the two idle seconds must be unbroken. numTutor
// rises even if DoTutor found no pair, which uses up the one return.
void FreeJoinLevel::UpdateTutors() {
    if (!tutorOn) return;
    if (currentLine || tutorLine1) {
        time = 0;
        return;
    }
    time += Time::deltaTime();
    if (time < kIdleSeconds || numTutor >= 1) return;
    DoTutor();
    time = 0;
    numTutor += 1;
    TutorShownAgain();
}

// ---------------------------------------------------------------- per frame

bool FreeJoinLevel::Paused() {
    if (!MainManager::_instance->IsFail) return false;
    if (currentLine) GameObject::Destroy(currentLine);
    currentLine = nullptr;
    _isMovePencil = false;
    return true;
}

void FreeJoinLevel::DragJoin() {
    GameObject* hit = PickSlot();
    if (hit && SameName(hit, currentSmile1)) return;
    if (hit) {
        currentSmile2 = hit;
        _isMovePencil = false;
        Log::Info("1111111111111111111111111");
        RemoveLine(currentSmile2, '0');
        TryJoin(true);
    }
    currentSmileTmp = nullptr;
}

}  // namespace smile
