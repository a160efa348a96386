#pragma once
// The encircle level: three emojis and their three partners, and the player draws a loop
// round two that belong together. A right pair flies to the centre and gives way to the
// emoji the two make together; a wrong one flies there and back. The level cannot be
// failed and has no hint or skip. Strokes and the idle tutorial timer are the painting
// level's; the judging of a loop is its own.
#include <vector>

#include "levels_line/level_manager_painting.h"
#include "platform/time/coroutine.h"

namespace smile {

// Saved key: the encircle tutorial has been completed (the fixed first layout is done with).
inline constexpr const char* kTutorPaintingEncircle = "TutorPaintingEncircle";

class LevelManagerPaintingEncircle : public ComponentOf<LevelManagerPaintingEncircle, LevelManagerPainting> {
public:
    ENGINE_COMPONENT(LevelManagerPaintingEncircle)

    // The centre, "Point_Painting_Encircle": its first child shows a caught pair's emoji.
    ObjectRef<Transform> point;
    bool paint = true;  // strokes may be drawn: false while a caught pair is resolved
    int num = 0;        // pairs caught so far

    void GetFieldSet() override;
    GameObject* FieldFor() const override;
    void InitPerms() override;
    void Clear() override;
    void DoTutor() override;
    void DrawLineTutor();
    // The tutorial loop round the pair of value num; any other value leaves it empty.
    void SetLineTutor(int num);
    // Judges the loop just released and plays out its catch.
    Coroutine CheckSmiles();

protected:
    void StartTutor() override;
    void RestartTutor() override {}
    void TutorShownAgain() override;
    void FollowFinger() override;
    void DragJoin() override {}
    // A press starts a stroke anywhere; its release is judged.
    void TouchesWithoutLine() override;
    bool HasHelp() const override { return false; }

private:
    int landed = 0;  // emojis of the caught pair that have reached the centre
    void StartStroke();
    GameObject* CentreImage() const;
    // f: the first-column slot of the pair.
    void ShowCentre(GameObject* f);
    Coroutine RightCatch(GameObject* a, GameObject* b);
    void WrongCatch(GameObject* a, GameObject* b);
};

}  // namespace smile
