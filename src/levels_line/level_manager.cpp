#include "levels_line/level_manager.h"

#include <utility>

#include "ads/video_script.h"
#include "game_flow/input_controller.h"
#include "game_flow/main_manager.h"
#include "game_flow/sounds.h"
#include "levels_line/finger_go.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/haptics.h"
#include "platform/store/player_prefs.h"
#include "platform/time/random.h"
#include "platform/tween/tween.h"

namespace smile {

namespace {

// The line stops this far short of each emoji, so it meets the plate and not the picture.
constexpr float kLineInset = 0.6f;
constexpr float kLineWidth = 0.1f;
constexpr Color kWrongLine{0.8784f, 0.0862f, 0.0392f, 1};

bool Touching(TouchPhase phase) { return InputController::IsTouchOnScreen(phase, false, -1); }

bool SameName(const GameObject* a, const GameObject* b) { return a && b && a->name == b->name; }

void SetActive(GameObject* obj, bool active) {
    if (obj) obj->SetActive(active);
}

struct FieldSetSize {
    std::size_t n1, n2, n3;
    const char* name;
};
constexpr FieldSetSize kFieldSets[] = {
    {3, 3, 0, "Set3_3"},   {4, 4, 0, "Set4_4"},   {5, 5, 0, "Set5_5"},     {3, 3, 3, "Set3_3_3"},
    {4, 4, 4, "Set4_4_4"}, {5, 5, 5, "Set5_5_5"}, {6, 6, 0, "Set_Circle"},
};

}  // namespace

// ---------------------------------------------------------------- lifecycle

void LevelManager::OnEnable() {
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

void LevelManager::OnDisable() {
    if (MainManager* mm = MainManager::_instance) {
        SetActive(mm->fingerOneLevel, false);
        SetActive(mm->hintButton, false);
        SetActive(mm->skipButton, false);
    }
    Clear();
}

void LevelManager::Restart() {
    Clear();
    InitPerms();
    GetFieldSet();
    InitFieldSprites();
    StartTutor();
    ActivateCurField();
    ended = false;
    // In this branch the skip is offered only on a level being tried again.
    if (VideoScript* ad = VideoScript::_instance; ad && ad->skipTest == 1) skipOn = true;
}

void LevelManager::Clear() {
    for (auto& line : lines)
        if (line) GameObject::Destroy(line);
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
        SetActive(mm->skipButton, false);
        // The finger showed the tutorial lines of the old deal; the new deal points it again.
        if (tutorLine1 || tutorLine2) SetActive(mm->fingerOneLevel, false);
    }
    SetActive(currentField, false);
    if (tutorLine1) GameObject::Destroy(tutorLine1);
    if (tutorLine2) GameObject::Destroy(tutorLine2);
    tutorLine1 = nullptr;
    tutorLine2 = nullptr;
}

// ---------------------------------------------------------------- set-up

void LevelManager::InitPerms() {
    for (int i = 0; i < static_cast<int>(emojies1.size()); ++i) perm1.push_back(i);
    for (int i = 0; i < static_cast<int>(emojies2.size()); ++i) perm2.push_back(i);
    for (int i = 0; i < static_cast<int>(emojies3.size()); ++i) perm3.push_back(i);
    // Deal again while every first-column emoji would face its partner straight across.
    for (;;) {
        Shuffle(perm1);
        Shuffle(perm2);
        Shuffle(perm3);
        for (std::size_t i = 0; i < perm1.size(); ++i)
            if (i >= perm2.size() || perm1[i] != perm2[i]) return;
    }
}

void LevelManager::Shuffle(std::vector<int>& a) {
    for (int i = static_cast<int>(a.size()) - 1; i >= 1; --i) {
        int j = Random::Range(0, i);
        std::swap(a[static_cast<std::size_t>(i)], a[static_cast<std::size_t>(j)]);
    }
}

void LevelManager::GetFieldSet() {
    MainManager* mm = MainManager::_instance;
    for (const FieldSetSize& set : kFieldSets)
        if (emojies1.size() == set.n1 && emojies2.size() == set.n2 && emojies3.size() == set.n3)
            currentField = mm->fields->FindChild(set.name);
}

void LevelManager::InitFieldSprites() {
    for (const auto& child : currentField->children()) {
        GameObject* slot = child.get();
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

void LevelManager::ActivateCurField() {
    currentField->SetActive(true);
    for (const auto& child : currentField->children()) {
        ShowMarker(child.get(), false);
        child->SetActive(true);
        child->GetComponent<Renderer>()->SetEnabled(true);
    }
}

// ---------------------------------------------------------------- lines

GameObject* LevelManager::NewLine(const std::string& lineName, bool tutorMaterial) {
    MainManager* mm = MainManager::_instance;
    GameObject* obj = GameObject::Create(lineName, gameObject());
    auto* line = obj->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->useWorldSpace = true;
    line->sortingLayerName = "OnTop";
    line->sortingOrder = -1;
    line->startWidth = line->endWidth = 1;
    line->materialName = tutorMaterial ? mm->TutorLineMaterial : mm->LineMaterial;
    // The texture tiles twice per world unit at the width the line is born with.
    line->patternLength = line->widthMultiplier / 2;
    return obj;
}

void LevelManager::StartLine() {
    if (!currentSmile1) return;
    GameObject* obj = NewLine("currentLine", false);
    auto* line = obj->GetComponent<LineRenderer>();
    Vector3 p = currentSmile1->transform()->position();
    line->SetPosition(0, {p.x, p.y, 0});
    line->SetPosition(1, {p.x, p.y, 0});
    line->widthMultiplier = kLineWidth;
    currentLine = obj;
    moved = true;
}

void LevelManager::DrawLine(Vector3 p1, Vector3 p2, int tutor) {
    const bool p1Left = p1.x <= p2.x;
    const Vector3 left = p1Left ? p1 : p2;
    const Vector3 right = p1Left ? p2 : p1;
    const char* lineName = tutor == 0 ? "line" : tutor == 1 ? "tutorLine1" : tutor == 2 ? "tutorLine2" : "hintLine";
    GameObject* obj = NewLine(lineName, tutor != 0);
    auto* line = obj->GetComponent<LineRenderer>();
    line->SetPosition(0, {left.x + kLineInset, left.y, 0});
    line->SetPosition(1, {right.x - kLineInset, right.y, 0});
    line->startWidth = line->endWidth = kLineWidth;
    switch (tutor) {
        case 0: lines.push_back(obj); break;
        case 1: tutorLine1 = obj; break;
        case 2: tutorLine2 = obj; break;
        default: hintLine = obj; break;
    }
}

void LevelManager::DrawLine() {
    const std::string there = currentSmile1->name + currentSmile2->name;
    if (marked.contains(there)) return;
    marked.insert(there);
    marked.insert(currentSmile2->name + currentSmile1->name);
    points1.push_back(currentSmile1);
    points2.push_back(currentSmile2);
    DrawLine(currentSmile1->transform()->position(), currentSmile2->transform()->position(), 0);
}

// ---------------------------------------------------------------- joining rules

bool LevelManager::IsCorrect(GameObject* smile, char other) const {
    switch (Column(smile)) {
        case 'f': return other != 'f' && other != 't' && !markedF.contains(smile->name);
        case 't': return other != 'f' && other != 't' && !markedT.contains(smile->name);
        case 's': return other != 's' && !markedS.contains(smile->name + other);
        default: return true;
    }
}

void LevelManager::Mark(GameObject* smile, char other) {
    switch (Column(smile)) {
        case 'f': markedF.insert(smile->name); break;
        case 't': markedT.insert(smile->name); break;
        case 's': markedS.insert(smile->name + other); break;
        default: break;
    }
}

bool LevelManager::InSquare(GameObject* smile) const {
    switch (Column(smile)) {
        case 's': return markedS.contains(smile->name + 'f') || markedS.contains(smile->name + 't');
        case 't': return markedT.contains(smile->name);
        default: return markedF.contains(smile->name);
    }
}

bool LevelManager::IsEdge(char type1, char type2) const { return type1 != type2 && !IsFirstAndThird(type1, type2); }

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

void LevelManager::RemoveLine(GameObject* smile, char c) {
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

void LevelManager::TryJoin(bool inLine) {
    GameObject* one = currentSmile1;
    GameObject* two = currentSmile2;
    if (!IsCorrect(one, Column(two)) || !IsCorrect(two, Column(one))) {
        if (!InSquare(one)) ShowMarker(one, false);
        if (!InSquare(two)) ShowMarker(two, false);
        if (inLine) {
            ShowMarker(one, true);  // the selection and its rubber band stay with the finger
        } else {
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
    if (currentLine) GameObject::Destroy(currentLine);
    currentLine = nullptr;
    DrawLine();
    ShowMarker(one, true);
    ShowMarker(two, true);
    curType = 'o';
    TutorsOff();
    currentSmile1 = nullptr;
    // In three columns a middle emoji still missing a link carries the line on.
    const bool middleOpen = Column(two) == 's' &&
                            !(markedS.contains(two->name + 'f') && markedS.contains(two->name + 't'));
    if (IsThreeColumns() && middleOpen) {
        currentSmile1 = two;
        curType = 's';
        StartLine();
    }
    currentSmile2 = nullptr;
    withLine = inLine ? 1 : 2;
    if (!IsThreeColumns() && lines.size() == emojies1.size())
        Check();
    else if (IsThreeColumns() && lines.size() == 2 * emojies3.size())
        Check3();
    Play();
}

// ---------------------------------------------------------------- judging

bool LevelManager::IsRight(std::size_t line) const {
    const GameObject* p1 = points1[line];
    const GameObject* p2 = points2[line];
    const auto a = static_cast<std::size_t>(SlotIndex(p1));
    const auto b = static_cast<std::size_t>(SlotIndex(p2));
    const char c1 = Column(p1), c2 = Column(p2);
    if (c1 == 'f' && c2 == 's') return perm1[a] == perm2[b];
    if (c1 == 's' && c2 == 'f') return perm2[a] == perm1[b];
    if (IsThreeColumns() && c1 == 's' && c2 == 't') return perm2[a] == perm3[b];
    if (IsThreeColumns() && c1 == 't' && c2 == 's') return perm3[a] == perm2[b];
    return true;
}

void LevelManager::Check() {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!IsRight(i)) {
            ended = true;
            ChangeColors();
            MainManager::_instance->Fail();
            return;
        }
    tutor3On = false;
    tutorOn = false;
    ended = true;
    MainManager::_instance->Win(1.0f, false);
}

void LevelManager::Check3() {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!IsRight(i)) {
            ended = true;
            MainManager::_instance->Fail();  // the fail step colours the wrong lines
            return;
        }
    if (tutor3On) PlayerPrefs::SetInt(kTutor3, PlayerPrefs::HasKey(kTutor3) ? 2 : 1);
    ended = true;
    MainManager::_instance->Win(1.0f, false);
}

void LevelManager::ChangeColors() {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!IsRight(i) && lines[i]) lines[i]->GetComponent<LineRenderer>()->SetColor(kWrongLine);
}

void LevelManager::Play() {
    Sounds* sounds = Sounds::_instance;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (IsRight(i)) {
            Log::Info("PLAY WINSSSSSSSOUND");
            if (sounds) sounds->PlayWin();
        } else if (sounds) {
            sounds->PlayFail();
        }
    }
}

void LevelManager::Jump(GameObject* smile) {
    Haptics::LightTap();
    ObjectRef<Transform> t = smile->transform();
    t->DOScale({1.15f, 1.15f, 1}, 0.25f).OnComplete([t] {
        if (t) t->DOScale({1, 1, 1}, 0.15f);
    });
}

// ---------------------------------------------------------------- tutorial, hints and skip

GameObject* LevelManager::PairSlot(char column, int v) const {
    const std::vector<int>& perm = column == 'f' ? perm1 : column == 's' ? perm2 : perm3;
    for (std::size_t i = 0; i < perm.size(); ++i)
        if (perm[i] == v) return currentField->FindChild(std::string(1, column) + std::to_string(i));
    return nullptr;
}

bool LevelManager::Joined(const GameObject* a, const GameObject* b) const {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const GameObject* p1 = points1[i];
        const GameObject* p2 = points2[i];
        if ((SameName(p1, a) && SameName(p2, b)) || (SameName(p1, b) && SameName(p2, a))) return true;
    }
    return false;
}

void LevelManager::PointFinger(const GameObject* a, const GameObject* b) {
    SetActive(MainManager::_instance->fingerOneLevel, true);  // showing it makes it the current finger
    if (FingerGo* finger = FingerGo::_instance)
        finger->SetPoint(a->transform()->position(), b->transform()->position());
}

void LevelManager::StartTutor() {
    const bool wasT = PlayerPrefs::HasKey(kTutor3) && PlayerPrefs::GetInt(kTutor3) > 1;
    Log::Info(std::string("WAS T ") + (wasT ? "True" : "False"));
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

void LevelManager::DoTutor() {
    if (tutorLine1) return;
    int v = 0;
    for (const int pairs = static_cast<int>(perm1.size()); v < pairs; ++v)
        if (!Joined(PairSlot('f', v), PairSlot('s', v))) break;
    if (v == static_cast<int>(perm1.size())) return;  // every pair is joined
    tutorP1 = PairSlot('f', v);
    tutorP2 = PairSlot('s', v);
    DrawLine(tutorP1->transform()->position(), tutorP2->transform()->position(), 1);
    PointFinger(tutorP1, tutorP2);
}

void LevelManager::DoTutor3() {
    tutorP1 = PairSlot('f', 0);
    tutorP2 = PairSlot('s', 0);
    tutorP3 = PairSlot('t', 0);
    const bool firstDone = Joined(tutorP1, tutorP2);
    const bool secondDone = Joined(tutorP2, tutorP3);
    GameObject* finger = MainManager::_instance->fingerOneLevel;
    const auto fingerShown = [finger] { return finger && finger->activeSelf(); };
    const auto pointAt = [finger](int pair, const GameObject* a, const GameObject* b) {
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
        if (!fingerShown() || !go || go->f != 1) pointAt(1, tutorP1, tutorP2);
    }
    if (!secondDone && !tutorLine2) DrawLine(tutorP2->transform()->position(), tutorP3->transform()->position(), 2);
    if (tutorLine2 && !fingerShown()) pointAt(2, tutorP2, tutorP3);
}

void LevelManager::TutorsOff() {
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

void LevelManager::TakeHint() {
    MainManager* mm = MainManager::_instance;
    SetActive(mm->hintButton, false);
    hintIn = true;
    if (!TakeHintPoints2()) TakeHintPoints3();
    if (!hintO1 || !hintO2) {
        hintIn = false;  // nothing is left to show: a two-column level with every pair joined
        return;
    }
    if (hintLine) GameObject::Destroy(hintLine);  // a second payment moves the hint, not doubles it
    DrawLine(hintO1->transform()->position(), hintO2->transform()->position(), 3);
    PointFinger(hintO1, hintO2);
}

bool LevelManager::TakeHintPoints2() {
    for (int v = 0; v < static_cast<int>(perm1.size()); ++v) {
        GameObject* f = PairSlot('f', v);
        GameObject* s = PairSlot('s', v);
        if (!Joined(f, s)) {
            hintO1 = f;
            hintO2 = s;
            return true;
        }
    }
    return false;
}

bool LevelManager::TakeHintPoints3() {
    for (int v = 0; v < static_cast<int>(perm1.size()); ++v) {
        hintO1 = PairSlot('s', v);
        hintO2 = PairSlot('t', v);
        if (!Joined(hintO1, hintO2)) break;
    }
    return true;
}

void LevelManager::HintOff() {
    if (!Joined(hintO1, hintO2)) return;
    SetActive(MainManager::_instance->fingerOneLevel, false);
    if (FingerGo* finger = FingerGo::_instance) finger->Kill();
    if (hintLine) GameObject::Destroy(hintLine);
    hintLine = nullptr;
    hintIn = false;
}

void LevelManager::HasMissTake() {
    const VideoScript* ad = VideoScript::_instance;
    if (skipOn || !ad || ad->skipTest != 2) return;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!IsRight(i)) skipOn = true;
}

// Runs before the level's own work of the frame, also once it has been judged.
void LevelManager::UpdateHelpButtons() {
    MainManager* mm = MainManager::_instance;
    const VideoScript* ad = VideoScript::_instance;
    const bool videoReady = ad && ad->isRevardedAvailable;
    const bool tutorialRuns = tutorOn || (tutor3On && !TutorLinesGone());
    SetActive(mm->hintButton, !ended && !hintIn && videoReady && !tutorialRuns);
    if (!ended) HasMissTake();  // earns the offer in its branch
    SetActive(mm->skipButton, !ended && skipOn && (videoReady || !mm->wasSkip) && !tutorialRuns);
    if (hintIn) HintOff();
}

void LevelManager::UpdateTutors() {
    if (tutor3On) DoTutor3();
    if (tutorOn) DoTutor();
}

// ---------------------------------------------------------------- per frame

void LevelManager::Update() {
    UpdateHelpButtons();
    if (ended) {
        _isMovePencil = false;
        if (MainManager* mm = MainManager::_instance; mm && mm->pencil) mm->pencil->gameObject()->SetActive(false);
        return;
    }
    UpdateTutors();
    MovePencil();
    if (currentLine && Touching(TouchPhase::Moved)) {
        FollowFinger();
        DragJoin();
        return;
    }
    HandleTouches();
}

Vector3 LevelManager::PointerWorld() {
    Vector2 mouse = Input::mousePosition();
    Vector3 p = Camera::main()->ScreenToWorldPoint({mouse.x, mouse.y, 0});
    return {p.x, p.y, 0};
}

GameObject* LevelManager::PickSlot() const {
    Vector2 mouse = Input::mousePosition();
    Ray ray = Camera::main()->ScreenPointToRay({mouse.x, mouse.y, 0});
    RaycastHit2D hit = Physics2D::Raycast(ray.origin, ray.direction);
    if (!hit) return nullptr;
    GameObject* obj = hit.collider->gameObject();
    return obj->CompareTag("Smile") ? obj : nullptr;
}

void LevelManager::MovePencil() {
    GameObject* pencil = MainManager::_instance->pencil->gameObject();
    if (!_isMovePencil) {
        pencil->SetActive(false);
        return;
    }
    pencil->SetActive(true);
    Vector3 p = PointerWorld();
    Vector3 scale = pencil->transform()->localScale();
    pencil->transform()->SetPosition({p.x + scale.x, p.y + scale.y, 0});
}

void LevelManager::FollowFinger() {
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
    if (SameName(hit, currentSmile1) || ch == curType || IsFirstAndThird(curType, ch)) return;
    currentSmile2 = hit;
    if (IsThreeColumns() && Column(currentSmile1) == 's') Free(currentSmile1, ch);
    _isMovePencil = false;
    Free(currentSmile2, Column(currentSmile1));
    TryJoin(true);
    currentSmileTmp = nullptr;
}

void LevelManager::HandleTouches() {
    const bool began = Touching(TouchPhase::Began);
    const bool released = Touching(TouchPhase::Ended);
    if (currentLine && released) {
        // The rubber band was let go away from any partner.
        GameObject::Destroy(currentLine);
        currentLine = nullptr;
        _isMovePencil = false;
        if (withLine == 1 && curType == 's') {
            withLine = 0;
            currentSmile1 = nullptr;  // a line carried on from a drag is dropped with it
        }
        return;
    }
    if (!currentLine && (released || began)) {
        if (GameObject* hit = PickSlot()) {
            const char ch = Column(hit);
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

void LevelManager::Select(GameObject* slot) {
    if (currentSmile1 && !InSquare(currentSmile1)) ShowMarker(currentSmile1, false);
    _isMovePencil = true;
    ShowMarker(slot, true);
    currentSmile1 = slot;
    withLine = 0;
    curType = Column(slot);
    Jump(slot);
    Free(slot, '0');
    StartLine();
    currentSmileTmp = nullptr;
}

void LevelManager::SlideOff() {
    if (currentSmile1 && !InSquare(currentSmile1)) ShowMarker(currentSmile1, false);
    GameObject* pressed = currentSmileTmp;
    currentSmile1 = pressed;
    curType = Column(pressed);
    withLine = 0;
    Jump(pressed);
    Free(pressed, '0');
    StartLine();
    currentSmileTmp = nullptr;
}

void LevelManager::TapJoin(GameObject* slot) {
    currentSmileTmp = nullptr;
    currentSmile2 = slot;
    if (IsThreeColumns() && Column(currentSmile1) == 's') Free(currentSmile1, Column(slot));
    Free(slot, Column(currentSmile1));
    TryJoin(false);
}

void LevelManager::ShowMarker(GameObject* slot, bool show) { slot->GetChild(0)->SetActive(show); }

bool LevelManager::IsFirstAndThird(char a, char b) { return (a == 'f' && b == 't') || (a == 't' && b == 'f'); }

}  // namespace smile
