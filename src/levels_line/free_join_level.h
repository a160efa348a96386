#pragma once
// A line level on which any two emojis may be joined, the emojis of one column too: every
// line is judged the moment it is drawn (a wrong one turns red at once), and the level when
// there are as many lines as pairs. Its tutorial draws one pair with a finger walking the
// guide; on the first level of its kind two idle seconds bring the tutorial back once.
#include <vector>

#include "levels_line/line_level.h"

namespace smile {

class FingerLine;

class FreeJoinLevel : public LineLevel {
public:
    // The walking finger of the tutorial.
    ObjectRef<FingerLine> fingerLine;
    float time = 0;    // seconds the board has been idle while the tutorial runs
    int numTutor = 0;  // times the tutorial came back since activation

    // Every attempt joins; the new line is judged at once.
    void TryJoin(bool inLine);
    // Wrong lines turn red; a right one ends the tutorial.
    void ChangeColors() override;
    // The tutorial line and finger go once any right line stands.
    void TutorsOff();
    // The sound of the newest line.
    void Play();
    // Shows the tutorial pair with its guide and walking finger, unless one shows.
    virtual void DoTutor();

protected:
    bool IsRight(std::size_t line) const override;
    GameObject* TutorFinger() const override;
    GameObject* HintFinger() const override;
    void Detach(GameObject* slot) override { RemoveLine(slot, '0'); }
    void TapJoin(GameObject* slot) override;

    // Picks tutorP1 and tutorP2; false when there is nothing to show.
    virtual bool PickTutorPair();
    // Where the finger walks along the tutorial guide.
    virtual std::vector<Vector3> TutorPath(const std::vector<Vector3>& guide) const = 0;
    // The idle timer brought the tutorial back.
    virtual void TutorShownAgain() {}
    // The idle timer of the tutorial.
    void UpdateTutors() override;
    // While the failed level waits for its panel, nothing is drawn.
    bool Paused() override;
    // Any other emoji under the finger takes the line, whatever its column.
    void DragJoin() override;
};

}  // namespace smile
