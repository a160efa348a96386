#pragma once
// A piece on the meta board: an emoji of some level, a cup or a chest. It finds
// its cell by looking straight down at the board, is lifted, dragged and dropped by the
// DragController, and plays its spawn, merge and throw-away effects.
#include "meta_game/drag_able_type.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ref.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"

namespace smile::ZindleMetaGame {
using namespace engine;

class SinglePlace;
class Trashcan;
class SingleGarbageCan;

class SingleDragableObject : public ComponentOf<SingleDragableObject, Behaviour> {
public:
    ENGINE_COMPONENT(SingleDragableObject)

    // The board lies in the plane z = 0 and the camera looks along +z, so "down" is +z and
    // a lifted piece is nearer the camera.
    static constexpr float kRestZ = -0.3f;
    static constexpr float kLiftZ = -1.f;

    int EmojiLevel = 1;
    Sprite BallSprite;
    ObjectRef<Transform> ShadowTransform;
    ObjectRef<Transform> _rigTransform;
    ObjectRef<SpriteRenderer> _glow;  // brightens while the piece merges
    int _moneyPerTime = 0;
    ObjectRef<TextRenderer> _moneyEffectText;  // the "+n" label, shown while the piece yields
    DragAbleType _type = DragAbleType::Emoji;
    float _emisionIntensity = 1;
    float _emisionSlowChangeSpeed = 0.0025f;
    float _emisionFastChangeSpeed = 0.1f;

    DragAbleType Type() const { return _type; }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    virtual bool CanPickUp() { return !IsMerging() && !gameObject()->isDestroying(); }
    bool IsMerging() const { return _currentemisionChangeSpeed > 0; }
    virtual void PickUpObject();
    virtual void DragObject(Vector3 inputPosition);
    void PlaceCharacter();
    void PlaceCharacterBack();
    void ThrowInGarbage();
    void DestroyObject();
    // Stands the piece on `place` at once (spawning, restoring, landing).
    void PlaceOn(SinglePlace& place);

    SinglePlace* GetFloorDown();
    Trashcan* GetTrashcanDown();
    SingleGarbageCan* GetGarbageDown();
    void MoveShadow();
    void FastShadowPlacement();

    bool CanMerge() const { return _canUpgrade; }
    bool IsPickedUp() const { return _isPickedUp; }
    bool IsShaking() const { return _isShaking; }
    SinglePlace* GetSelectedPlace() const;
    SinglePlace* GetSitingPlace() const;
    int GetStarPerTime() const { return _moneyPerTime; }
    void SetEmojiLvl(int num) { EmojiLevel = num; }
    void SetPriceText();
    static std::string PriceText(int money);
    // An income period passed: the label pops. Returns the yield.
    int GenerateMoney();
    void EnableCollider(bool state);

    void MakeSpawnEffect();
    void MakeLilMergeSpawnEffect();
    // The first piece of a new level: it pops and flies through the hoop over the board.
    void MakeMergeSpawnEffect();
    void MakeNewMeregeSpawnEffect();
    void MakeJumpEffect();
    void MakeMergeAnimationA();
    void MakeMergeAnimationB();
    void MakeLittleMergeAnimationA();
    void MakeLittleMergeAnimationB();
    void ExecuteEffect();
    void StartShaking() { _isShaking = true; }
    void StopShaking();
    void MakePuffParticles();
    void MakeStarPuffParticles();
    void MakeDustParticles();

private:
    template <class T>
    T* ProbeDown(float above, float length) const;
    void MergeMove(float towardX, float seconds);
    void SetGlowSpeed(float speed) { _currentemisionChangeSpeed = speed; }
    void SetLifted(bool lifted);

    ObjectRef<SinglePlace> _sitingPlace;
    ObjectRef<SinglePlace> _selectedPlace;
    ObjectRef<SinglePlace> _tempSelectedPlace;
    ObjectRef<Trashcan> _tempTrashcan;
    ObjectRef<SingleGarbageCan> _garbageCan;
    ObjectRef<SingleGarbageCan> _selectedGarbageCan;
    float _currentemisionChangeSpeed = 0;
    float _emmisionColorChangeTime = 0;
    float _shakeTime = 0;
    bool _isPickedUp = false;
    bool _newPlaceSelected = false;
    bool _canUpgrade = false;
    bool _isGarbageCanSelected = false;
    bool _isShaking = false;
    bool _isLifted = false;
};

}  // namespace smile::ZindleMetaGame
