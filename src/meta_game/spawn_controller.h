#pragma once
// Owns the piece catalogues, rebuilds the saved board when the meta-game opens and turns
// inventory emojis into level-1 pieces on free cells.
#include <string>
#include <vector>

#include "meta_game/drag_able_type.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ref.h"

namespace smile::ZindleMetaGame {
using namespace engine;

class SingleDragableObject;
class SinglePlace;
class DragController;
class MergeController;

inline constexpr const char* kEmojiInventory = "emojiInventory";
inline constexpr const char* kBestEmoji = "bestEmoji";
inline constexpr const char* kEmojiSpawned = "emojiSpawned";

class SpawnController : public ComponentOf<SpawnController, Behaviour> {
public:
    ENGINE_COMPONENT(SpawnController)

    using Catalogue = std::vector<ObjectRef<SingleDragableObject>>;

    ObjectRef<GameObject> ParentTransform;
    ObjectRef<GameObject> boardRoot;  // the cells are collected below it
    int _ballPackNum = 1;
    Catalogue EmojiOptions, SecondEmojiOptions, ThirdEmojiOptions, ChestOptions;
    ObjectRef<SingleDragableObject> Cup;
    std::string _emojiInventory = kEmojiInventory;
    std::string _bestEmoji = kBestEmoji;
    std::string _emojiSpawned = kEmojiSpawned;
    std::vector<ObjectRef<SinglePlace>> _tutorialSpawnPlaces;
    // Fires at the end of ActivateSpawn, after the saved pieces are seated, even if there were
    // none.
    Event<> onStartEggsSpawn;

    void ActivateSpawn();
    void SpawnCollectedEmoji();
    void SpawnStartTutorialEmoji();
    void SpawnTutorialEmoji(bool isFirstEgg);
    // The tutorial cell the next tutorial emoji goes to; none once they are all placed.
    SinglePlace* NextTutorialPlace() const;
    void SpawnNewEmoji(int ballNum, bool needToMakeSpawnEffect);
    void SpawnNewBestEmoji(int ballNum, bool needToMakeSpawnEffect);
    void SpawnBestEmoji() { SpawnNewBestEmoji(GetBestEmojiNum(), true); }
    // The cup on a free cell (none kept for a flying chest).
    void SpawnCup(bool needToMakeSpawnEffect);
    // A chest flying from a cup lands on the cell kept for it.
    void SpawnNewChest(int chestNum, SinglePlace& place, bool needToMakeSpawnEffect);
    SingleDragableObject* SpawnAndReturnNewEmoji(int eggNum, SinglePlace& place, bool needToMakeSpawnEffect,
                                                 DragAbleType type);

    void AddEmojiToInventory(int amount);
    int GetCollectedEmojiAmount() const;

    const Catalogue& GetEmojiPack() const;
    // Catalogue length up to its first empty element.
    static int LengthOf(const Catalogue& catalogue);
    int EmojiPackLength() const { return LengthOf(GetEmojiPack()); }
    SingleDragableObject* GetEmojiByLevel(int num) const { return At(GetEmojiPack(), num); }
    SingleDragableObject* GetChestByLevel(int num) const { return At(ChestOptions, num); }
    int GetBestEmojiNum() const;
    SingleDragableObject* GetBestEmoji() const { return GetEmojiByLevel(GetBestEmojiNum()); }
    void SaveBestEmoji(int eggNum);
    bool CanSpawnEmoji(int num, DragAbleType type) const;

    bool HasFreePlace() const;
    bool HasFreeSpace() const { return HasFreePlace(); }
    SinglePlace* GetFreePlace() const;
    std::vector<SinglePlace*> GetFreePlacesList(int amount) const;
    const std::vector<ObjectRef<SinglePlace>>& AllPlaces() const { return _allPlaces; }

private:
    static SingleDragableObject* At(const Catalogue& catalogue, int level);
    void SpawnSavedEmoji();
    SingleDragableObject* CreateAt(const SingleDragableObject& prefab, SinglePlace& place, int level, bool effect);
    bool Dragging() const;
    int TutorialEmojiSpawned() const;
    void PlaceOnFreeCell(int ballNum, bool effect, bool paid);
    void PlaceOnFreeCell(const SingleDragableObject* prefab, int level, bool effect);

    // Filled by ActivateSpawn alone. An entry may be an empty reference, so loops test it before
    // use.
    std::vector<ObjectRef<SinglePlace>> _allPlaces;
};

}  // namespace smile::ZindleMetaGame
