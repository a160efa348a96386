/*
 * Bends each line of a circle level towards a centre point taken from the field. The same curve
 * builder serves finished lines and the rubber band, so both keep the same form. GetFieldSet has
 * to find the centre before the curves can bend. The tutorial is remembered separately for each of
 * the two layouts, chosen by the name of the current field.
 */
#include "levels_line/level_manager_circle.h"

#include "game_flow/main_manager.h"
#include "levels_line/line_path.h"
#include "platform/core/log.h"
#include "platform/render/line_renderer.h"
#include "platform/store/player_prefs.h"

namespace smile {

namespace {

constexpr const char* kCircle3 = "Set_Circle3_3";
constexpr const char* kCircle6 = "Set_Circle6_6";

}  // namespace

// Only 6 and 6 or 3 and 3 emojis with an empty third column have a field here; other sizes give
// null.
GameObject* LevelManagerCircle::FieldFor() const {
    GameObject* fields = MainManager::_instance->fields;
    if (emojies1.size() == 6 && emojies2.size() == 6 && emojies3.empty()) return fields->FindChild(kCircle6);
    if (emojies1.size() == 3 && emojies2.size() == 3 && emojies3.empty()) return fields->FindChild(kCircle3);
    return nullptr;
}

void LevelManagerCircle::GetFieldSet() {
    LineLevel::GetFieldSet();
    GameObject* fields = MainManager::_instance->fields;
    if (GameObject* centre = fields->FindChild("Point_Circle")) point = centre->transform();
    SetActive(Square(), true);
}

GameObject* LevelManagerCircle::Square() const { return MainManager::_instance->fields->FindChild("Square"); }

void LevelManagerCircle::Clear() {
    LineLevel::Clear();
    // The manager may already be gone when the level is cleared, and Square reads it without a
    // check.
    if (MainManager::_instance) SetActive(Square(), false);
}

// Reads currentField, so the field must be chosen first; with no field the key of the larger
// layout is used.
const char* LevelManagerCircle::TutorKey() const {
    return currentField && currentField->name == kCircle3 ? kTutorCircle3 : kTutorCircle6;
}

// ---------------------------------------------------------------- curves

std::vector<Vector3> LevelManagerCircle::Shape(Vector3 a, Vector3 b) const {
    const bool aLeft = a.x <= b.x;
    const Vector3 left = aLeft ? a : b;
    const Vector3 right = aLeft ? b : a;
    // Without a centre the control point is the middle of the two ends, which makes the line
    // straight.
    const Vector3 c = point ? point->position() : (a + b) * 0.5f;
    return LinePath::Curve({left.x, left.y, 0}, {c.x, c.y, 0}, {right.x, right.y, 0}, lineCount);
}

void LevelManagerCircle::FollowFinger() {
    auto* line = currentLine->GetComponent<LineRenderer>();
    const Vector3 from = line->GetPosition(0);
    const Vector3 c = point ? point->position() : from;
    // The whole curve is rebuilt from its fixed first point on each call, since moving the end
    // changes every point between.
    line->SetPositions(LinePath::Curve(from, {c.x, c.y, 0}, PointerWorld(), lineCount));
    line->widthMultiplier = kLineWidth;
    currentSmileTmp = nullptr;
}

// ---------------------------------------------------------------- tutorial

void LevelManagerCircle::StartTutor() {
    numTutor = 0;
    // The key is read before DoTutor writes it: only the first level of a layout holds
    // the hint and skip back and shows its tutorial again.
    const bool seen = PlayerPrefs::HasKey(TutorKey());
    DoTutor();
    tutorOn = !seen;
    if (!seen) tutorIdx = 1;
}

// The tutor flag outlives a single run, so a restart shows the guide again even though the key is
// already saved.
void LevelManagerCircle::RestartTutor() {
    if (tutor) DoTutor();
}

void LevelManagerCircle::DoTutor() {
    Log::Info("line");
    if (tutorLine1) return;
    Log::Info("tutor");
    tutor = true;
    FreeJoinLevel::DoTutor();
    // The key is saved only if a guide line was really made, so a call that found no pair does not
    // use up the first showing.
    if (tutorLine1) PlayerPrefs::SetInt(TutorKey(), 1);
}

// The middle point keeps the finger on the bend: a guide of 13 points gives indices 0, 6 and 12.
// The guide must not be empty.
std::vector<Vector3> LevelManagerCircle::TutorPath(const std::vector<Vector3>& guide) const {
    return {guide.front(), guide[guide.size() / 2], guide.back()};
}

void LevelManagerCircle::Say(const std::string& line) const { Log::Info(line); }

}  // namespace smile
