#pragma once
// The basic line level: two or three columns of emojis, joined pair by pair with lines drawn
// by a finger or made by tapping one emoji and then its partner. The level is judged the
// moment it holds as many lines as a full answer: one wrong line fails it.
#include "game_flow/saved_int.h"
#include "levels_line/line_level.h"

namespace smile {

// Saved keys of the line levels.
// 1 once the three-column tutorial has shown, 2 once it has been played through.
inline constexpr SavedInt kTutor3{"TUTOR3", 0, 0, 2};

class LevelManager : public ComponentOf<LevelManager, LineLevel> {
public:
    ENGINE_COMPONENT(LevelManager)

    GameObject* FieldFor() const override;

    // ---- joining rules ----
    void TryJoin(bool inLine);
    bool IsCorrect(GameObject* smile, char other) const;
    void Free(GameObject* smile, char other);
    bool IsEdge(char type1, char type2) const;

    // ---- judging and feedback ----
    void Check3();
    void Play();

    // ---- tutorial ----
    void StartTutor() override;
    // Shows the lowest pair value not yet joined right, with a faint line and the finger.
    void DoTutor();
    // Shows the first three-column pair: both lines, the finger on the side still open.
    void DoTutor3();
    // After a join (currentSmile1 and currentSmile2 still name it): a shown pair goes away.
    void TutorsOff();

protected:
    void RestartTutor() override { StartTutor(); }
    std::vector<Vector3> Shape(Vector3 a, Vector3 b) const override;
    bool IsRight(std::size_t line) const override;
    GameObject* TutorFinger() const override;
    GameObject* HintFinger() const override { return TutorFinger(); }

    void Detach(GameObject* slot) override;
    void TapJoin(GameObject* slot) override;

    void UpdateTutors() override;
    void FollowFinger() override;
    void DragJoin() override;
};

}  // namespace smile
