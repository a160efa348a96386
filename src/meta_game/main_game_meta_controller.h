#pragma once
// The main game's side of the meta-game: the entry button, the one-time announcement that
// the meta-game is unlocked, and the emoji inventory that level wins fill.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ref.h"
#include "platform/core/transform.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/text.h"
#include "platform/store/player_prefs.h"

namespace smile {
using namespace engine;

class HasMeta;

inline constexpr const char* kMetaActivate = "MetaActivate";
inline constexpr const char* kBallInventory = "ballInventory";

class MainGameMetaController : public ComponentOf<MainGameMetaController, Behaviour> {
public:
    ENGINE_COMPONENT(MainGameMetaController)

    static constexpr float kHiddenX = 560;
    // One emoji a win, as the win screen pays: ten wins and the tutorial make one meta level.
    static constexpr int kEmojisPerWin = 1;

    ObjectRef<GameObject> button;
    ObjectRef<Image> panelUnlockedArena;
    ObjectRef<Transform> panel, flash;
    ObjectRef<Button> noThanks;
    ObjectRef<Text> noThanksLabel;
    ObjectRef<Transform> pointButtonMeta;
    ObjectRef<HasMeta> hasMeta;
    std::string _metaActivate = kMetaActivate;
    std::string _emojiInventory = "emojiInventory";

    void Awake() override;

    void ActivateButton();
    void DeactivateButton();
    void AddEmojiToInventory(int amount);
    int GetCollectedBallsAmount() const;
    // A won level's emojis, while the meta branch is open (its own win screen pays them at 5).
    void PayLevelWin();
    // Unlocks the meta-game after a completed level, once, when its branch is open.
    void CheckMetaActivate();
    bool MetaIsActivate() const { return PlayerPrefs::HasKey(_metaActivate); }
    void OpenPanelUnlockedArena();
    void ClosePanelUnlockedArena();

private:
    void SetButtonX(float x);
};

}  // namespace smile
