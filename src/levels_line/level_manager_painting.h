#pragma once
// The painting level: six emojis and their six partners, joined by free-hand strokes that
// follow the finger point by point and snap onto the emoji they reach. Any two emojis may
// be joined; each stroke is judged as it lands. A tutorial stroke shows one pair on every
// painting level, and the very first one deals a fixed layout.
#include "levels_line/free_join_level.h"

namespace smile {

// Saved key: the painting tutorial has been completed (the fixed first layout is done with).
inline constexpr const char* kTutorPainting = "TutorPainting";

class LevelManagerPainting : public ComponentOf<LevelManagerPainting, FreeJoinLevel> {
public:
    ENGINE_COMPONENT(LevelManagerPainting)

    // World distance the finger travels before the stroke takes a new point: about five
    // pixels on a phone, so a stroke is smooth without piling up points.
    float minDistance = 0.08f;
    Vector3 previousPosition{};  // the last point added to a stroke, kept between strokes
    // The row of the tutorial pair once the tutorial has been seen: 0 → row 0, 1 → 3, 2 → 2.
    int randomTutor = 0;

    GameObject* FieldFor() const override;
    void InitPerms() override;
    // The stroke becomes the line, its end snapped onto p2.
    void DrawLine(Vector3 p1, Vector3 p2, int tutor) override;
    using LineLevel::DrawLine;

protected:
    void StartTutor() override;
    void RestartTutor() override {}
    int BandPoints() const override { return 1; }
    // Guides (the tutorial stroke, the hint) run straight from emoji to emoji.
    std::vector<Vector3> Shape(Vector3 a, Vector3 b) const override { return {a, b}; }
    bool PickTutorPair() override;
    std::vector<Vector3> TutorPath(const std::vector<Vector3>& guide) const override;
    void TutorShownAgain() override;
    // The stroke takes the pointer as a new point once it is minDistance from the last.
    void FollowFinger() override;
    void TouchesWithoutLine() override;
    void Say(const std::string& line) const override;

private:
    int TutorRow() const;
};

}  // namespace smile
