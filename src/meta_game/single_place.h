#pragma once
// One board cell. It saves what stands on it under keys made from its own object name, so
// cell names must be unique.
#include <string>

#include "meta_game/drag_able_type.h"
#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"

namespace smile::ZindleMetaGame {
using namespace engine;

class SingleDragableObject;
class SpawnController;

inline constexpr const char* kPlaceSave = "placeSave";
inline constexpr const char* kPlaceSaveType = "placeSaveType";

class SinglePlace : public ComponentOf<SinglePlace, Behaviour> {
public:
    ENGINE_COMPONENT(SinglePlace)

    ObjectRef<Transform> BallPlace;
    ObjectRef<Transform> keyObj;
    ObjectRef<SpriteRenderer> highlight;  // the drop-target glow under the plate
    ObjectRef<SpawnController> _spawnController;
    std::string _placeSave = kPlaceSave;
    std::string _placeSaveType = kPlaceSaveType;

    void Awake() override;

    bool IsBusy() const { return _isBusy; }
    bool IsTemp() const { return _isTemp; }
    bool IsSelected() const { return _isSelected; }
    void IsTempActivator(bool isActive) { _isTemp = isActive; }

    void TakePlace(SingleDragableObject& character);
    void FreePlace(bool isAnim);
    // Frees the cell in the scene only: its saved piece stays until the piece lands elsewhere.
    void LiftPlace();
    void DeleteEmoji();
    bool CanMerge(const SingleDragableObject& character) const;
    void SelectPlace(bool needToSelect);
    void SavePlace();
    // Saves a piece that is about to stand here (a merge result still animating).
    void SaveAs(int level, DragAbleType type);

    Vector3 GetPlaceSitPosition() const;
    Vector3 GetSpawnPosition() const { return GetPlaceSitPosition(); }
    SingleDragableObject* GetCurentObject() const;
    // The saved piece, or 0 / -1 when the save holds nothing valid.
    int GetSavedEmojiLevel() const;
    int GetSavedObjectType() const;

private:
    int ReadCell(const std::string& key, int limit) const;
    Coroutine KeyAnim();

    ObjectRef<SingleDragableObject> _currentObject;
    bool _isBusy = false;
    bool _isSelected = false;
    bool _isAnimKey = false;
    bool _isTemp = false;
};

}  // namespace smile::ZindleMetaGame
