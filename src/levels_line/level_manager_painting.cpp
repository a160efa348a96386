/*
 * Lets the player draw freehand strokes between emojis and keeps the stroke itself as the finished
 * line. A press starts the stroke, FollowFinger adds points as the pointer moves, and DrawLine
 * pins its end and moves it into lines. Until the tutorial key is saved the pairs are fixed; after
 * that they are shuffled around one row whose two emojis stay partners, and the tutorial points at
 * that row.
 */
#include "levels_line/level_manager_painting.h"

#include <utility>

#include "game_flow/main_manager.h"
#include "platform/core/log.h"
#include "platform/render/line_renderer.h"
#include "platform/store/player_prefs.h"
#include "platform/time/random.h"

namespace smile {

namespace {

// The first painting level: pairs f0–s0, f1–s4, f2–s5, f3–s2, f4–s1, f5–s3.
const std::vector<int> kFirstPerm1 = {0, 1, 2, 3, 4, 5};
// Equal values are partners: f1 holds 1 and so does index 4 here, hence f1–s4.
const std::vector<int> kFirstPerm2 = {0, 4, 3, 5, 1, 2};

}  // namespace

GameObject* LevelManagerPainting::FieldFor() const {
    if (emojies1.size() == 6 && emojies2.size() == 6 && emojies3.empty())
        return MainManager::_instance->fields->FindChild("Set_Painting");
    return nullptr;
}

// Turns randomTutor 0, 1 or 2 into row 0, 3 or 2; a value outside that range gives row 0.
int LevelManagerPainting::TutorRow() const {
    constexpr int kRows[] = {0, 3, 2};
    return kRows[randomTutor >= 0 && randomTutor < 3 ? randomTutor : 0];
}

void LevelManagerPainting::InitPerms() {
    if (!PlayerPrefs::HasKey(kTutorPainting)) {
        perm1 = kFirstPerm1;
        perm2 = kFirstPerm2;
        return;
    }
    perm1.clear();
    perm2.clear();
    for (int i = 0; i < static_cast<int>(emojies1.size()); ++i) perm1.push_back(i);
    for (int i = 0; i < static_cast<int>(emojies2.size()); ++i) perm2.push_back(i);
    randomTutor = Random::Range(0, 3);
    const int row = TutorRow();
    const int size = static_cast<int>(perm1.size());
    // The tutorial row is never a swap partner and is never reached before the shuffle stops
    // (rows above it only, for rows 3 and 2), so f_r and s_r stay partners.
    const auto stops = [this](int i) { return (randomTutor == 2 && i == 2) || (randomTutor == 1 && i == 3); };
    // Draws again until the partner is not the tutorial row, so at least two rows are needed for
    // this to end.
    const auto partner = [row, size] {
        int j = Random::Range(0, size);
        while (j == row) j = Random::Range(0, size);
        return j;
    };
    for (std::vector<int>* perm : {&perm1, &perm2})
        for (int i = static_cast<int>(perm->size()) - 1; i >= 1; --i) {
            // This leaves both loops, not just the inner one. For row 3, perm1 is swapped at 5 and
            // 4 and then everything stops with perm2 still in order, so f3 and s3 both keep 3. For
            // row 0 both lists are shuffled down to index 1.
            if (stops(i)) return;
            std::swap((*perm)[static_cast<std::size_t>(i)], (*perm)[static_cast<std::size_t>(partner())]);
        }
}

// ---------------------------------------------------------------- strokes

void LevelManagerPainting::FollowFinger() {
    auto* line = currentLine->GetComponent<LineRenderer>();
    const Vector3 w = PointerWorld();
    // A point is added only after the pointer has moved more than minDistance from the last one,
    // so a resting finger does not pile up points.
    if (Vector3::Distance(previousPosition, w) > minDistance) {
        line->SetPositionCount(line->positionCount() + 1);
        line->SetPosition(line->positionCount() - 1, w);
        previousPosition = w;
    }
    line->widthMultiplier = kLineWidth;
    currentSmileTmp = nullptr;
}

// The start position and the last argument are ignored, because the stroke already holds the path
// the player drew.
void LevelManagerPainting::DrawLine(Vector3, Vector3 p2, int) {
    if (!currentLine) return;
    GameObject* stroke = currentLine;
    auto* line = stroke->GetComponent<LineRenderer>();
    // The end lands on the emoji; a stroke still at its first point gets an end of its own.
    if (line->positionCount() < 2) line->SetPositionCount(2);
    // The last drawn point is moved onto the emoji rather than a new one added: in a stroke of 8
    // points, index 7 moves.
    line->SetPosition(line->positionCount() - 1, {p2.x, p2.y, 0});
    stroke->name = "line";
    lines.push_back(stroke);
    // The stroke now belongs to lines; letting go of it here keeps later touches from extending or
    // dropping it as an unfinished band.
    currentLine = nullptr;
}

void LevelManagerPainting::TouchesWithoutLine() {
    const bool began = Touching(TouchPhase::Began);
    const bool released = Touching(TouchPhase::Ended);
    if (DropBand(released)) return;
    // Emojis are looked up only on a press or a release, and not while a stroke is in progress.
    GameObject* hit = !currentLine && (began || released) ? PickSlot() : nullptr;
    if (hit) Say("TAKE " + hit->name);
    // Any pressed emoji starts a stroke: there is no tap join here.
    if (hit && began) {
        Select(hit);
        return;
    }
    // A release with no stroke clears the selection and its marker, so a plain tap leaves nothing
    // selected.
    if (released && currentSmile1) {
        ShowMarker(currentSmile1, false);
        currentSmile1 = nullptr;
    }
    currentSmileTmp = nullptr;
}

// ---------------------------------------------------------------- tutorial

void LevelManagerPainting::StartTutor() {
    // Read before DoTutor, so the answer is that of the level's start; tutorOn then stays off for
    // a player who has seen the tutorial.
    const bool seen = PlayerPrefs::HasKey(kTutorPainting);
    if (!seen) numTutor = 0;
    DoTutor();
    tutorOn = !seen;
    if (!seen) tutorIdx = 1;
}

bool LevelManagerPainting::PickTutorPair() {
    // Before the key is saved the base class picks the pair from the fixed layout. Later the row
    // kept together by InitPerms is used, so its f and s slots are sure to be partners.
    if (!PlayerPrefs::HasKey(kTutorPainting)) return FreeJoinLevel::PickTutorPair();
    const std::string row = std::to_string(TutorRow());
    tutorP1 = currentField->FindChild("f" + row);
    tutorP2 = currentField->FindChild("s" + row);
    return tutorP1 && tutorP2;
}

std::vector<Vector3> LevelManagerPainting::TutorPath(const std::vector<Vector3>& guide) const {
    return {guide.front(), guide.back()};
}

// Saving the key ends the fixed first layout: the next InitPerms shuffles, and the next StartTutor
// leaves tutorOn false.
void LevelManagerPainting::TutorShownAgain() { PlayerPrefs::SetInt(kTutorPainting, 1); }

void LevelManagerPainting::Say(const std::string& line) const { Log::Info(line); }

}  // namespace smile
