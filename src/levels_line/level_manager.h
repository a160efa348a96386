#pragma once
// The basic line level: two or three columns of emojis, joined pair by pair with lines drawn
// by a finger or made by tapping one emoji and then its partner. The level is judged the
// moment it holds as many lines as a full answer: one wrong line fails it.
#include <set>
#include <string>
#include <vector>

#include "game_flow/i_level_restart.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite.h"

namespace engine {
class LineRenderer;
}

namespace smile {
using namespace engine;

// Saved keys of the line levels.
inline constexpr const char* kTutor3 = "TUTOR3";

class LevelManager : public ComponentOf<LevelManager, Behaviour>, public ILevelRestart {
public:
    ENGINE_COMPONENT(LevelManager)

    // Aligned by pair value: emojies1[v], emojies2[v] and emojies3[v] belong together.
    std::vector<Sprite> emojies1, emojies2, emojies3;
    bool ended = false;
    std::vector<ObjectRef<GameObject>> lines;
    // The two slots of lines[i]: where it was started and where it ended.
    std::vector<ObjectRef<GameObject>> points1, points2;
    // Both name orders of every joined pair ("f2s0", "s0f2").
    std::set<std::string> marked;
    // Joined second-column slots with their partner's column ("s0f", "s0t").
    std::set<std::string> markedS;
    std::set<std::string> markedF, markedT;
    // Slot index → pair value, per column.
    std::vector<int> perm1, perm2, perm3;
    ObjectRef<GameObject> currentField;
    ObjectRef<GameObject> currentSmile1;    // the selection: where the line starts
    ObjectRef<GameObject> currentSmile2;    // the target of the join being tried
    ObjectRef<GameObject> currentSmileTmp;  // pressed while something else is selected
    ObjectRef<GameObject> currentLine;      // the rubber band that follows the finger
    bool moved = false;
    bool needTutor = false, needTutor3 = false;
    char curType = 'a';  // column of the selection; 'o' right after a join
    bool tutorOn = false;
    ObjectRef<GameObject> tutorLine1, tutorLine2;
    ObjectRef<GameObject> tutorP1, tutorP2, tutorP3;
    int tutorIdx = 0;
    bool tutor3On = false;
    int withLine = 0;  // how the last join was made: 1 dragged, 2 tapped, 0 new selection since
    bool hintIn = false;
    ObjectRef<GameObject> hintO1, hintO2, hintLine;
    bool skipOn = false;
    bool _isMovePencil = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // ---- set-up ----
    void GetFieldSet();
    void ActivateCurField();
    void InitFieldSprites();
    void InitPerms();
    // Every element leaves its place: the result is one cycle through all positions.
    static void Shuffle(std::vector<int>& a);
    void Restart() override;
    void Clear();

    // ---- lines ----
    void StartLine();
    // tutor: 0 a player's line, 1 and 2 the tutorial's, anything else the hint's.
    void DrawLine(Vector3 p1, Vector3 p2, int tutor);
    void DrawLine();

    // ---- joining rules ----
    void TryJoin(bool inLine);
    bool IsCorrect(GameObject* smile, char other) const;
    void Mark(GameObject* smile, char other);
    void Free(GameObject* smile, char other);
    void RemoveLine(GameObject* smile, char c);
    bool InSquare(GameObject* smile) const;
    bool IsEdge(char type1, char type2) const;

    // ---- judging and feedback ----
    void Check();
    void Check3();
    void ChangeColors();
    void Play();
    void Jump(GameObject* smile);

    // ---- tutorial, hints and the skip offer ----
    void StartTutor();
    // Shows the lowest pair value not yet joined right, with a faint line and the finger.
    void DoTutor();
    // Shows the first three-column pair: both lines, the finger on the side still open.
    void DoTutor3();
    // After a join (currentSmile1 and currentSmile2 still name it): a shown pair goes away.
    void TutorsOff();
    // Paid by the rewarded video of the hint button.
    void TakeHint();
    bool TakeHintPoints2();
    bool TakeHintPoints3();
    void HintOff();
    void HasMissTake();

    bool IsThreeColumns() const { return !emojies3.empty(); }
    static char Column(const GameObject* slot) { return slot->name[0]; }
    static int SlotIndex(const GameObject* slot) { return slot->name[1] - '0'; }

private:
    void UpdateHelpButtons();
    void UpdateTutors();
    void MovePencil();
    void FollowFinger();
    void DragJoin();
    void HandleTouches();
    void Select(GameObject* slot);
    void SlideOff();
    void TapJoin(GameObject* slot);
    bool IsRight(std::size_t line) const;
    bool TutorLinesGone() const { return !tutorLine1 && !tutorLine2; }
    // The slot of `column` that shows pair value v; null when the column has none.
    GameObject* PairSlot(char column, int v) const;
    // Some line joins these two slots, in either direction.
    bool Joined(const GameObject* a, const GameObject* b) const;
    // Shows the level's finger sliding along the line from a to b.
    static void PointFinger(const GameObject* a, const GameObject* b);
    // The slot under the pointer, or null when the pointer ray meets nothing tagged "Smile".
    GameObject* PickSlot() const;
    GameObject* NewLine(const std::string& lineName, bool tutorMaterial);
    static Vector3 PointerWorld();
    static void ShowMarker(GameObject* slot, bool show);
    static bool IsFirstAndThird(char a, char b);
};

}  // namespace smile
