#pragma once
// What every line level shares: emoji slots dealt from shuffled pair values, the lines the
// player draws between them with their marks, the rubber band and the pencil, judging,
// the look of right, wrong and guide lines, the tutorial's pair lookup, the paid hint and
// the skip offer. Each level type adds how its lines are shaped and drawn, which joins it
// takes and how its tutorial runs.
#include <set>
#include <string>
#include <vector>

#include "game_flow/i_level_restart.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/render/sprite.h"

namespace engine {
class LineRenderer;
class RenderDevice;
}

namespace smile {
using namespace engine;

class LineLevel : public Behaviour, public ILevelRestart {
public:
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
    // Selection rings follow the joins made in the frame.
    void LateUpdate() override;

    // ---- set-up ----
    // currentField = FieldFor(), when one fits.
    virtual void GetFieldSet();
    // The field this level's emoji counts call for; null when none fits.
    virtual GameObject* FieldFor() const = 0;
    // Asks for every emoji at the size its field's slots draw it, so the level's first frame
    // finds them made.
    void PrepareAhead(RenderDevice& device, float pixelsPerUnit) const;
    void ActivateCurField();
    void InitFieldSprites();
    // Deals again while every first-column emoji would face its partner straight across.
    virtual void InitPerms();
    // Every element leaves its place: the result is one cycle through all positions.
    static void Shuffle(std::vector<int>& a);
    void Restart() override;
    virtual void Clear();

    // ---- lines ----
    void StartLine();
    // tutor: 0 a player's line, 1 and 2 the tutorial's, anything else the hint's.
    virtual void DrawLine(Vector3 p1, Vector3 p2, int tutor);
    // Marks the join of currentSmile1 and currentSmile2 and draws its line.
    void DrawLine();

    // ---- joining rules ----
    void Mark(GameObject* smile, char other);
    void RemoveLine(GameObject* smile, char c);
    bool InSquare(GameObject* smile) const;

    // ---- judging and feedback ----
    // Fails the level at its first wrong line; wins it when every line is right.
    void Check();
    // Wrong lines turn red and carry a cross at their middle.
    virtual void ChangeColors();
    // At a fail: the wrong lines are coloured, then shake a moment before the fail panel.
    void ShowMistakes();
    void Jump(GameObject* smile);

    // ---- hints and the skip offer ----
    // Paid by the rewarded video of the hint button: a guide and a finger on the lowest
    // pair not yet joined right.
    void TakeHint();
    bool TakeHintPoints2();
    bool TakeHintPoints3();
    void HintOff();
    // Takes the hint's guide and finger down; the hint button may show again.
    void DropHint();
    void HasMissTake();

    bool IsThreeColumns() const { return !emojies3.empty(); }
    static char Column(const GameObject* slot) { return slot->name[0]; }
    static int SlotIndex(const GameObject* slot) { return slot->name[1] - '0'; }
    // A slot's name is its column letter and one digit of row: "f0" .. "t4".
    static std::string SlotName(char column, int index) { return {column, static_cast<char>('0' + index)}; }
    // The world width of every line.
    static constexpr float kLineWidth = 0.175f;

protected:
    virtual void StartTutor() = 0;
    // What a restart shows of the tutorial again.
    virtual void RestartTutor() = 0;
    // The points of a line from a to b in this level's shape.
    virtual std::vector<Vector3> Shape(Vector3 a, Vector3 b) const = 0;
    virtual bool IsRight(std::size_t line) const = 0;
    // Points count of a rubber band when it starts.
    virtual int BandPoints() const { return 2; }
    // The finger of the tutorial, hidden when the level goes; and the one the hint shows.
    virtual GameObject* TutorFinger() const = 0;
    virtual GameObject* HintFinger() const = 0;

    // A line object of this level, in the player's or the guides' material.
    GameObject* NewLine(const std::string& lineName, bool tutorMaterial);
    // A guide line from a to b in this level's shape.
    GameObject* DrawGuide(Vector3 a, Vector3 b, const std::string& lineName);
    void Fail();
    void Win();
    void PlayLine(std::size_t line) const;

    // The tutorial's work of the frame.
    virtual void UpdateTutors() = 0;
    // True when the level reads no touches this frame.
    virtual bool Paused() { return false; }
    // The rubber band or stroke follows the pointer.
    virtual void FollowFinger() = 0;
    // The band or stroke reached a slot that may take it.
    virtual void DragJoin() = 0;
    // Touches away from a running band or stroke.
    virtual void TouchesWithoutLine() { HandleTouches(); }
    // Hint and skip buttons, and the running hint; before the level's own work each frame.
    void UpdateHelpButtons();
    // False for a level type that offers neither the hint nor the skip.
    virtual bool HasHelp() const { return true; }
    // Presses and releases away from a running rubber band: select, tap-join, slide off.
    void HandleTouches();
    // A rubber band released away from any partner goes; false when there was none to drop.
    bool DropBand(bool released);
    // Starts a selection, and its rubber band, on a pressed slot.
    void Select(GameObject* slot);
    // The finger slid off a pressed partner: the line starts from it instead.
    void SlideOff();
    // A selected slot gives up the line it had before taking a new one.
    virtual void Detach(GameObject* slot) = 0;
    // A tap on a partner while a slot is selected.
    virtual void TapJoin(GameObject* slot) = 0;
    // The diagnostic lines a level type writes about touches.
    virtual void Say(const std::string&) const {}
    static bool Touching(TouchPhase phase);
    static bool IsFirstAndThird(char a, char b);
    void PencilOff();
    void MovePencil();

    // The slot of `column` that shows pair value v; null when the column has none.
    GameObject* PairSlot(char column, int v) const;
    // The slots of the lowest pair value whose first- and second-column slots are not
    // joined; false, and f and s untouched, when every pair is.
    bool LowestOpenPair(ObjectRef<GameObject>& f, ObjectRef<GameObject>& s) const;
    // Some line joins these two slots, in either direction.
    bool Joined(const GameObject* a, const GameObject* b) const;
    // Shows `finger` (making it the current FingerGo) sliding along the line from a to b.
    static void PointFinger(GameObject* finger, const GameObject* a, const GameObject* b);
    // The slot under the pointer, or null when the pointer ray meets nothing tagged "Smile".
    GameObject* PickSlot() const;
    static Vector3 PointerWorld();
    static void ShowMarker(GameObject* slot, bool show);
    static void SetActive(GameObject* obj, bool active);
    static bool SameName(const GameObject* a, const GameObject* b) { return a && b && a->name == b->name; }
    bool TutorLinesGone() const { return !tutorLine1 && !tutorLine2; }

private:
    void TintMarkers();
    static void MarkWrong(GameObject* line);

};

}  // namespace smile
