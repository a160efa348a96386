#pragma once
// Carries out merges: two equal pieces glow, meet, and after the animation give way to one
// piece of the next level on the resting piece's cell, paying experience.
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object_ref.h"

namespace smile::ZindleMetaGame {
using namespace engine;

class SingleDragableObject;
class SinglePlace;

inline constexpr const char* kBallsMerged = "ballsMerged";

class MergeController : public ComponentOf<MergeController, Behaviour> {
public:
    ENGINE_COMPONENT(MergeController)

    float MergeAnimationLenght = 0.9f;
    float LittleMergeAnimationLenght = 0.35f;
    ObjectRef<AudioSource> audioSource;
    Event<> onBallsMergeStart;
    Event<> onBallsMerge;

    void MergeBalls(SingleDragableObject& ball1, SingleDragableObject& ball2, SinglePlace& place);
    void SpawnNewBall();
    void SpawnNewChest();
    void MergeComplete();
    bool IsMerging() const { return !_newBallLevels.empty(); }
    // The board is closing: pending results are already saved on their cells.
    void CancelPending();

    static int MergedCount(int level);

private:
    // The result's effect: the first piece of a level ever made flies through the hoop.
    void FinishEntry(SingleDragableObject* result, bool discovered);

    std::vector<ObjectRef<SinglePlace>> _newBallPlaces;
    std::vector<int> _newBallLevels;
    std::vector<ObjectRef<SingleDragableObject>> _oldBallA, _oldBallB;
};

}  // namespace smile::ZindleMetaGame
