/*
 * Takes two taps on the field's parts and judges the pair. Init dresses the field from the level's
 * sprites and unlocks input; Update passes a tapped part to TapPart, which fills curSmile1, then
 * curSmile2, and calls Check. From the second pick on, checking blocks further taps until Init
 * runs again, through Restart or a new OnEnable. Parts are told apart by name, so the names within
 * the field must differ. The tutorial finger follows the picks by way of tutorP1.
 */
#include "levels_other/constructor_level_manager.h"

#include "game_flow/input_controller.h"
#include "game_flow/main_manager.h"
#include "levels_line/finger_go.h"
#include "levels_other/field_pick.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/haptics.h"

namespace smile {

bool ConstructorLevelManager::isFirst = true;

namespace {

// Exists for the registration done by its initialiser; the value itself is not read, hence
// maybe_unused.
[[maybe_unused]] const bool kResetOnLaunch = Statics::OnReset([] { ConstructorLevelManager::isFirst = true; });

constexpr int kSelectionMark = 0, kWrongMark = 1;
// The finger's tip lands on the part from a little right and below.
constexpr Vector3 kFingerOffset{0.5f, -0.5f, 0};

bool SameName(const GameObject* a, const GameObject* b) { return a && b && a->name == b->name; }

FingerGo* Finger() {
    MainManager* mm = MainManager::_instance;
    return mm->finger ? mm->finger->GetComponent<FingerGo>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void ConstructorLevelManager::OnEnable() {
    currentField = MainManager::_instance->fields->FindChild(kFieldName);
    Init();
}

void ConstructorLevelManager::OnDisable() {
    Clear();
    if (tutor && MainManager::_instance->finger) MainManager::_instance->finger->SetActive(false);
    // Lowered here rather than in Clear, so that a Restart still shows the tutorial.
    tutor = false;
}

void ConstructorLevelManager::Clear() {
    if (currentField && currentField->activeSelf()) currentField->SetActive(false);
}

void ConstructorLevelManager::Restart() {
    Clear();
    Init();
}

std::vector<GameObject*> ConstructorLevelManager::Parts() const {
    std::vector<GameObject*> parts;
    for (const auto& child : currentField->children())
        if (child->name != kMainName) parts.push_back(child.get());
    return parts;
}

void ConstructorLevelManager::Init() {
    currentField->SetActive(true);
    GameObject* main = currentField->FindChild(kMainName);
    main->GetComponent<SpriteRenderer>()->sprite = mainEmoji;
    main->SetActive(true);
    const std::vector<GameObject*> parts = Parts();
    // Sprites are matched to parts by position, and the shorter list ends the loop. Marks and
    // scale are reset because a failed try leaves marks showing and a Jump may have been cut
    // short.
    for (std::size_t k = 0; k < parts.size() && k < emojies.size(); ++k) {
        ShowMark(parts[k], kSelectionMark, false);
        ShowMark(parts[k], kWrongMark, false);
        parts[k]->SetActive(true);
        parts[k]->transform()->SetLocalScale(kPartScale);
        parts[k]->GetComponent<SpriteRenderer>()->sprite = emojies[k];
    }
    curSmile1 = nullptr;
    curSmile2 = nullptr;
    checking = false;
    Log::Info(std::string("ConstructorLevelManager isFirst ") + (isFirst ? "true" : "false"));
    if (tutor || MainManager::_instance->bonusLevelNumer == 6 || isFirst) {
        tutor = true;
        InitTutor();
        isFirst = false;
    }
}

void ConstructorLevelManager::ShowMark(GameObject* part, int child, bool shown) {
    if (part->childCount() > child) part->GetChild(child)->SetActive(shown);
}

// ---------------------------------------------------------------- taps

void ConstructorLevelManager::Update() {
    if (checking || !InputController::IsTouchOnScreen(TouchPhase::Began, false, -1)) return;
    if (GameObject* part = FieldPick::UnderPointer(currentField)) TapPart(part);
}

// The first tap selects, the same part again deselects, a different one completes the pair.
// Progress moves with it: 0.5 after the first pick, 0 after deselecting, 1 after the second.
void ConstructorLevelManager::TapPart(GameObject* part) {
    if (!curSmile1) {
        ShowMark(part, kSelectionMark, true);
        Jump(part);
        curSmile1 = part;
        UpdateTutor();
    } else if (SameName(part, curSmile1)) {
        ShowMark(part, kSelectionMark, false);
        curSmile1 = nullptr;
    } else {
        ShowMark(part, kSelectionMark, true);
        curSmile2 = part;
        checking = true;
        Jump(part);
        Check();
    }
}

// ---------------------------------------------------------------- judging

bool ConstructorLevelManager::IsAnswer(const GameObject* part) const {
    return part->name == answer1 || part->name == answer2;
}

void ConstructorLevelManager::Check() {
    MainManager* mm = MainManager::_instance;
    if (tutor && mm->finger && mm->finger->activeSelf()) {
        Log::Info("kill");
        if (FingerGo* finger = Finger()) finger->Kill();
        mm->finger->SetActive(false);
    }
    const std::string& a = curSmile1->name;
    const std::string& b = curSmile2->name;
    // Either order wins. With answers A and B, picking A and C marks C alone as wrong, and A keeps
    // its selection mark.
    if ((a == answer1 && b == answer2) || (a == answer2 && b == answer1)) {
        mm->Win(1, false);
        return;
    }
    for (GameObject* part : {curSmile1.get(), curSmile2.get()}) {
        if (IsAnswer(part)) continue;
        ShowMark(part, kSelectionMark, false);
        ShowMark(part, kWrongMark, true);
    }
    mm->Fail();
}

void ConstructorLevelManager::Jump(GameObject* smile) {
    // The callback holds an ObjectRef instead of the raw pointer, so a part destroyed within the
    // 0.25 seconds is found empty and left alone.
    ObjectRef<GameObject> part(smile);
    smile->transform()->DOScale(Vector3{1.85f, 1.85f, 1}, 0.25f).OnComplete([part] {
        if (part) part->transform()->DOScale(kPartScale, 0.15f);
    });
    Haptics::LightTap();
}

// ---------------------------------------------------------------- tutorial

void ConstructorLevelManager::InitTutor() { StartCoroutine(TutorRoutine()); }

Coroutine ConstructorLevelManager::TutorRoutine() {
    MainManager* mm = MainManager::_instance;
    tutorP1 = currentField->FindChild(answer1);
    if (!mm->finger || !tutorP1) co_return;
    mm->finger->SetActive(true);
    Log::Info(mm->finger->name);
    co_await NextFrame();
    FingerGo* finger = Finger();
    // The finger or the part may have gone during the frame waited, so both are tested again
    // before use.
    if (!finger || !tutorP1) co_return;
    finger->scB = {0.5f, 0.5f, 0.5f};
    finger->scS = {0.4f, 0.4f, 0.4f};
    Log::Info(mm->finger->name + " " + tutorP1->name);
    finger->SetPointTap(tutorP1->transform()->position() + kFingerOffset);
}

// Moves the finger only when the first pick is the part it points at. Picking answer1 sends it to
// answer2; should the player deselect and then pick answer2, the next target is answer1, which is
// why both directions are handled.
void ConstructorLevelManager::UpdateTutor() {
    if (!tutor || !SameName(curSmile1, tutorP1)) return;
    tutorP1 = currentField->FindChild(curSmile1->name == answer1 ? answer2 : answer1);
    MainManager* mm = MainManager::_instance;
    if (tutorP1 && mm->finger) mm->finger->transform()->DOMove(tutorP1->transform()->position() + kFingerOffset, 0.5f);
}

}  // namespace smile
