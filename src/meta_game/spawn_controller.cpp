/*
 * Turns saved cells, inventory emojis and direct requests into pieces standing on cells.
 * ActivateSpawn must come first: it gathers the cells that the free-cell searches look through,
 * then restores each from its save. Every spawn ends in CreateAt, which instantiates the prefab
 * and occupies the cell in the same call. The inventory, best level and tutorial count live in
 * PlayerPrefs and are read again at each use, not cached. Levels count from 1, and a level with no
 * prefab gives null, which the spawn methods take as nothing to create.
 */
#include "meta_game/spawn_controller.h"

#include <algorithm>

#include "game_flow/saved_int.h"
#include "meta_game/drag_controller.h"
#include "meta_game/meta_game_manager.h"
#include "meta_game/single_dragable_object.h"
#include "meta_game/single_place.h"
#include "platform/core/log.h"
#include "platform/store/player_prefs.h"
#include "platform/time/random.h"

namespace smile::ZindleMetaGame {

namespace {
constexpr int kMaxInventory = 1000000;
}

void SpawnController::ActivateSpawn() {
    // Lets the method run again without listing a cell twice.
    _allPlaces.clear();
    if (boardRoot)
        for (SinglePlace* place : boardRoot->GetComponentsInChildren<SinglePlace>()) _allPlaces.emplace_back(place);
    SpawnSavedEmoji();
}

void SpawnController::SpawnSavedEmoji() {
    for (const auto& ref : _allPlaces) {
        SinglePlace* place = ref.get();
        if (!place) continue;
        // The level is read before the kind on purpose: an unreadable level resets both keys, so
        // the kind then reads as Emoji. A stored 12000, above the limit, thus gives level 0 and
        // Emoji, and the cell is skipped.
        const int n = place->GetSavedEmojiLevel();
        const int k = place->GetSavedObjectType();
        // Level 0 means empty except for a cup, whose level is taken from its prefab further down.
        if (n == 0 && k != static_cast<int>(DragAbleType::Cup)) continue;
        const SingleDragableObject* prefab = nullptr;
        switch (static_cast<DragAbleType>(k)) {
            case DragAbleType::Chest: prefab = GetChestByLevel(n); break;
            case DragAbleType::Cup: prefab = Cup.get(); break;
            case DragAbleType::Emoji: prefab = GetEmojiByLevel(n); break;
        }
        if (!prefab) {
            // A kind of -1 was already reported by ReadCell, so only a readable kind without a
            // prefab is logged here.
            if (k >= 0) Log::Warn(place->_placeSave + ": no piece of level " + std::to_string(n) + ", cell left empty");
            // Clearing the save keeps the same missing piece from being reported at the next
            // start.
            place->SaveAs(0, DragAbleType::Emoji);
            continue;
        }
        CreateAt(*prefab, *place, k == static_cast<int>(DragAbleType::Cup) ? prefab->EmojiLevel : n, true);
    }
    // Comes after the loop, so listeners find the restored pieces in place; it also fires when the
    // board is empty.
    onStartEggsSpawn.Invoke();
}

SingleDragableObject* SpawnController::CreateAt(const SingleDragableObject& prefab, SinglePlace& place, int level,
                                                bool effect) {
    auto* piece = GameObject::Instantiate(prefab, ParentTransform.get());
    piece->gameObject()->SetActive(true);
    piece->transform()->SetPosition(place.GetSpawnPosition());
    // A cell saves the EmojiLevel it finds on its piece, so the level is set before the piece
    // takes the cell.
    piece->SetEmojiLvl(level);
    // The cell is taken at once, so two spawns in one frame never pick the same cell.
    piece->PlaceOn(place);
    if (effect) piece->MakeSpawnEffect();
    return piece;
}

void SpawnController::SpawnCollectedEmoji() {
    // The spawn methods below subtract one without checking the count, so an empty inventory has
    // to be stopped here.
    if (GetCollectedEmojiAmount() <= 0) return;
    if (SinglePlace* cell = NextTutorialPlace(); cell && !cell->IsBusy())
        SpawnTutorialEmoji(false);
    else
        SpawnNewEmoji(1, true);
}

int SpawnController::TutorialEmojiSpawned() const {
    return SavedInt(kEmojiSpawned, 0, 0, kMaxInventory).Get();
}

SinglePlace* SpawnController::NextTutorialPlace() const {
    const int next = TutorialEmojiSpawned();
    // The number already placed is the index of the next cell: with three tutorial cells, counts 0
    // to 2 pick one and 3 gives null.
    return next < static_cast<int>(_tutorialSpawnPlaces.size()) ? _tutorialSpawnPlaces[static_cast<std::size_t>(next)].get()
                                                                 : nullptr;
}

void SpawnController::SpawnStartTutorialEmoji() {
    if (TutorialEmojiSpawned() == 0 && !_tutorialSpawnPlaces.empty()) SpawnTutorialEmoji(true);
}

// The tutorial's emojis go to their own cells, so the finger knows where to point. A cell
// the player has filled meanwhile is left alone: its piece would be lost under the new one.
void SpawnController::SpawnTutorialEmoji(bool isFirstEgg) {
    SinglePlace* cell = NextTutorialPlace();
    const SingleDragableObject* prefab = GetEmojiByLevel(1);
    // All refusals come before the counter moves, so a blocked spawn costs nothing and the same
    // cell is tried next time.
    if (!cell || cell->IsBusy() || !prefab || Dragging()) return;
    PlayerPrefs::SetInt(_emojiSpawned, TutorialEmojiSpawned() + 1);
    CreateAt(*prefab, *cell, 1, true);
    SaveBestEmoji(1);
    // The first tutorial emoji is a gift; later ones are taken from the inventory.
    if (!isFirstEgg) PlayerPrefs::SetInt(_emojiInventory, GetCollectedEmojiAmount() - 1);
}

bool SpawnController::Dragging() const {
    const auto* drag = gameObject()->GetComponent<DragController>();
    return drag && drag->IsDraging();
}

void SpawnController::PlaceOnFreeCell(int ballNum, bool effect, bool paid) {
    if (Dragging()) return;
    const SingleDragableObject* prefab = GetEmojiByLevel(ballNum);
    if (!prefab) return;
    // Passing the full cell count as the limit asks for every free cell that is not temp.
    std::vector<SinglePlace*> free = GetFreePlacesList(static_cast<int>(_allPlaces.size()));
    if (free.empty()) return;
    // Charged only once a prefab and a cell are known, so a full board does not use up an emoji.
    if (paid) PlayerPrefs::SetInt(_emojiInventory, GetCollectedEmojiAmount() - 1);
    CreateAt(*prefab, *free[Random::Range(0, static_cast<int>(free.size()))], ballNum, effect);
    SaveBestEmoji(ballNum);
    if (MetaGameManager* manager = MetaGameManager::Current()) manager->CheckIfCanMergeFurtherWithDelay(0.5f);
}

void SpawnController::SpawnNewEmoji(int ballNum, bool needToMakeSpawnEffect) {
    PlaceOnFreeCell(ballNum, needToMakeSpawnEffect, true);
}

void SpawnController::SpawnNewBestEmoji(int ballNum, bool needToMakeSpawnEffect) {
    PlaceOnFreeCell(ballNum, needToMakeSpawnEffect, false);
}

// A cell kept for a flying chest is not free here either: two pieces would share it.
void SpawnController::PlaceOnFreeCell(const SingleDragableObject* prefab, int level, bool effect) {
    // Unlike the overload that takes an emoji level, this one leaves the inventory and best level
    // alone and asks for no merge check.
    if (Dragging() || !prefab) return;
    std::vector<SinglePlace*> free = GetFreePlacesList(static_cast<int>(_allPlaces.size()));
    if (free.empty()) return;
    CreateAt(*prefab, *free[Random::Range(0, static_cast<int>(free.size()))], level, effect);
}

void SpawnController::SpawnCup(bool needToMakeSpawnEffect) {
    if (const SingleDragableObject* cup = Cup.get()) PlaceOnFreeCell(cup, cup->EmojiLevel, needToMakeSpawnEffect);
}

void SpawnController::SpawnNewChest(int chestNum, SinglePlace& place, bool needToMakeSpawnEffect) {
    // The given cell is not tested for being busy or temp, so the caller must have chosen it
    // beforehand.
    if (const SingleDragableObject* chest = GetChestByLevel(chestNum)) CreateAt(*chest, place, chestNum, needToMakeSpawnEffect);
}

SingleDragableObject* SpawnController::SpawnAndReturnNewEmoji(int eggNum, SinglePlace& place,
                                                              bool needToMakeSpawnEffect, DragAbleType type) {
    // Only Chest uses the chest catalogue; any other type is looked up in the current emoji pack.
    const SingleDragableObject* prefab = type == DragAbleType::Chest ? GetChestByLevel(eggNum) : GetEmojiByLevel(eggNum);
    if (!prefab) return nullptr;
    // Chest levels are kept out of the best emoji level, which counts emojis only.
    if (type == DragAbleType::Emoji) SaveBestEmoji(eggNum);
    return CreateAt(*prefab, place, eggNum, needToMakeSpawnEffect);
}

void SpawnController::AddEmojiToInventory(int amount) {
    // The amount may be negative, and the result stays within 0 and 1000000: 5 held with -8 added
    // gives 0.
    PlayerPrefs::SetInt(_emojiInventory, std::clamp(GetCollectedEmojiAmount() + amount, 0, kMaxInventory));
}

int SpawnController::GetCollectedEmojiAmount() const {
    return std::clamp(PlayerPrefs::GetInt(_emojiInventory, 0), 0, kMaxInventory);
}

const SpawnController::Catalogue& SpawnController::GetEmojiPack() const {
    // Any pack number other than 2 or 3 falls back to the first pack.
    if (_ballPackNum == 3) return ThirdEmojiOptions;
    if (_ballPackNum == 2) return SecondEmojiOptions;
    return EmojiOptions;
}

int SpawnController::LengthOf(const Catalogue& catalogue) {
    int n = 0;
    while (n < static_cast<int>(catalogue.size()) && catalogue[n]) ++n;
    return n;
}

SingleDragableObject* SpawnController::At(const Catalogue& catalogue, int level) {
    // An empty element ends the catalogue even if more follow: with A, B, empty, D the length is
    // 2, so level 2 gives B while 3 and 4 give null.
    if (level < 1 || level > LengthOf(catalogue)) return nullptr;
    return catalogue[level - 1].get();
}

int SpawnController::GetBestEmojiNum() const {
    const int length = EmojiPackLength();
    const int best = std::max(0, PlayerPrefs::GetInt(_bestEmoji, 0));
    // The result stays below the pack length: with 8 emojis a saved 5 gives 5, and a saved 8 or
    // more gives 7. An empty pack gives -1, for which GetEmojiByLevel returns null.
    return best < length ? best : length - 1;
}

void SpawnController::SaveBestEmoji(int eggNum) {
    // The stored level only rises, so callers can pass each level they spawn.
    if (eggNum > PlayerPrefs::GetInt(_bestEmoji, 0)) PlayerPrefs::SetInt(_bestEmoji, eggNum);
}

// Asks whether a level above num exists: with 8 emojis, 7 gives true and 8 gives false. Cups have
// no next level.
bool SpawnController::CanSpawnEmoji(int num, DragAbleType type) const {
    switch (type) {
        case DragAbleType::Chest: return GetChestByLevel(num + 1) != nullptr;
        case DragAbleType::Emoji: return GetEmojiByLevel(num + 1) != nullptr;
        case DragAbleType::Cup: return false;
    }
    return false;
}

// Temp cells count as free here and in GetFreePlace, but GetFreePlacesList leaves them out, so
// true here does not promise that PlaceOnFreeCell finds a cell.
bool SpawnController::HasFreePlace() const {
    return std::any_of(_allPlaces.begin(), _allPlaces.end(), [](const auto& p) { return p && !p->IsBusy(); });
}

SinglePlace* SpawnController::GetFreePlace() const {
    std::vector<SinglePlace*> free;
    for (const auto& p : _allPlaces)
        if (p && !p->IsBusy()) free.push_back(p.get());
    return free.empty() ? nullptr : free[Random::Range(0, static_cast<int>(free.size()))];
}

std::vector<SinglePlace*> SpawnController::GetFreePlacesList(int amount) const {
    std::vector<SinglePlace*> out;
    for (const auto& p : _allPlaces) {
        // The limit is tested before a cell is added, so an amount of 0 or less gives an empty
        // list.
        if (static_cast<int>(out.size()) >= amount) break;
        if (p && !p->IsBusy() && !p->IsTemp()) out.push_back(p.get());
    }
    return out;
}

}  // namespace smile::ZindleMetaGame
