#pragma once
// The circle level: the emojis of two columns stand round a centre, and every line, the
// rubber band too, is a curve that bends towards that centre. Any two emojis may be joined
// by dragging or tapping; each line is judged as it is drawn.
#include "levels_line/free_join_level.h"

namespace smile {

// Saved keys: the tutorial of each circle layout has been shown.
inline constexpr const char* kTutorCircle3 = "TutorCircle3";
inline constexpr const char* kTutorCircle6 = "TutorCircle6";

class LevelManagerCircle : public ComponentOf<LevelManagerCircle, FreeJoinLevel> {
public:
    ENGINE_COMPONENT(LevelManagerCircle)

    float lineCount = 12;  // segments of every curve
    // The curves' control point: "Point_Circle".
    ObjectRef<Transform> point;
    bool tutor = false;  // the tutorial has been shown on this object; a restart shows it again

    void GetFieldSet() override;
    GameObject* FieldFor() const override;
    void Clear() override;
    void DoTutor() override;

protected:
    void StartTutor() override;
    void RestartTutor() override;
    int BandPoints() const override { return 3; }
    // The curve from the left end to the right one.
    std::vector<Vector3> Shape(Vector3 a, Vector3 b) const override;
    std::vector<Vector3> TutorPath(const std::vector<Vector3>& guide) const override;
    void FollowFinger() override;
    void Say(const std::string& line) const override;

private:
    const char* TutorKey() const;
    GameObject* Square() const;
};

}  // namespace smile
