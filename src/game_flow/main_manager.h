#pragma once
// The game flow: reads the saved progress, picks and starts each level, and carries every
// level's outcome (win, fail, skip, hint, restart) on to the next one.
#include <cstdint>
#include <string>
#include <vector>

#include "game_flow/saved_int.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/text.h"

namespace smile {
using namespace engine;

// Saved keys of the game flow. A level counter stays far below int's end even summed with
// the others into the full number: a million levels of one kind is years of play.
inline constexpr int kMaxLevelCount = 1'000'000;
inline constexpr SavedInt kSaveLevel{"SAVELEVEL", 0, 0, kMaxLevelCount};
inline constexpr SavedInt kSaveBonusLevel{"SAVEBONUSLEVEL", 0, 0, kMaxLevelCount};
inline constexpr SavedInt kOldBonusLevel{"OldBonusLevel", 0, 0, kMaxLevelCount};
inline constexpr SavedInt kSaveTemporary{"THANKSGIVING123", 0, 0, kMaxLevelCount};
inline constexpr SavedInt kSaveFamily{"SAVEFAMILY", 0, 0, 3};  // three family levels, then none
inline constexpr SavedInt kIsPreviousBonus{"isPreviousBonus", 0, 0, 1};
// Read for presence only: any value of any kind counts.
inline constexpr const char* kWasSkip = "WASSKIP";
inline constexpr const char* kHaveRate = "haveRate";
inline constexpr const char* kStikerTutor = "STIKER_TUTOR";
// 1 on, anything else off.
inline constexpr SavedInt kVibro{"Vibro", 1};
inline constexpr SavedInt kSound{"Sound", 1};
inline constexpr SavedInt kSoundLevelsCnt{"SOUND_LEVELS_CNT", 0, 0, 4};  // counting stops past 3
inline constexpr SavedInt kCurrentSkin{"CurrentSkin", 0, 0, 12};        // stickers of the album

class SpecialLevel;
class SLTimer;
class BonusABTest;
class HasMeta;
class ActivatorMeta;
class MainGameMetaController;
class WinScreen;
class FailScreen;

class MainManager : public ComponentOf<MainManager, Behaviour> {
public:
    ENGINE_COMPONENT(MainManager)

    static ObjectRef<MainManager> _instance;

    // Skins of the player's lines and the tutorial's, by the line renderer's material name.
    std::string LineMaterial, TutorLineMaterial;
    ObjectRef<SpriteRenderer> pencil;
    ObjectRef<GameObject> fields;
    ObjectRef<GameObject> levels, bonusLevelsOld, bonusLevelsNew, TemporaryLevels, familyLevels;
    ObjectRef<GameObject> nextButton;
    ObjectRef<GameObject> darkPanel;
    ObjectRef<GameObject> levelLabel;
    ObjectRef<GameObject> redFail, greenWin;
    ObjectRef<Text> starsRewardAmount;  // the win panel's "+N": what the win pays
    ObjectRef<GameObject> fier;
    ObjectRef<GameObject> finger, fingerOneLevel, canvasFinger;
    ObjectRef<GameObject> curLevelObj;
    int bonusLevelNumer = 0, oldBonusLevelNumer = 0, levelNumer = 0, temporaryNumer = 0, familyNumer = 0;
    ObjectRef<Canvas> canvas;
    ObjectRef<GameObject> bonusField1, bonusField2, ItemSlot2;
    std::vector<ObjectRef<GameObject>> bonusPlaces;
    ObjectRef<GameObject> dragDrop1, dragDrop2, dragDrop3, shadow1, shadow2, shadow3;
    ObjectRef<GameObject> hintButton, skipButton;
    ObjectRef<SpecialLevel> specialLevelPanel, specialLevelPanelOld;
    ObjectRef<GameObject> ratingPanel;
    ObjectRef<GameObject> adNextButton, adNextButton2, noThanksAd;
    ObjectRef<GameObject> blackPanel;
    ObjectRef<GameObject> doubleblackPanel;
    ObjectRef<GameObject> progressBar;
    ObjectRef<GameObject> noTouchPlash;
    ObjectRef<GameObject> map;
    ObjectRef<GameObject> ArrowO;
    bool adButInter = false;
    bool isBonusNow = false;
    bool haveRate = false;
    float tdelayWin = 0;
    bool IsFail = false;
    ObjectRef<GameObject> noInternetConnectionPanel;
    std::int64_t lastTimeIntertent = 0;
    ObjectRef<GameObject> SoundSymbol;
    ObjectRef<GameObject> shop;
    bool wasSkip = false;
    bool wasFall = false;
    int soundLevelsCnt = 0;
    int previousBonus = 0;
    int levelType = 0;
    ObjectRef<MainGameMetaController> mainGameMetaController;
    ObjectRef<WinScreen> winScreen;
    ObjectRef<Transform> winScreenPanel;
    ObjectRef<FailScreen> failScreen;
    ObjectRef<ActivatorMeta> _activatorMeta;
    ObjectRef<GameObject> status;
    ObjectRef<GameObject> restartButton, restartButton2, skipButtonFail;
    ObjectRef<HasMeta> hasMeta;
    ObjectRef<SLTimer> SlTimer;
    ObjectRef<BonusABTest> BonusAbTest;
    std::vector<ObjectRef<Image>> backgrounds;
    bool _bonusLevelHard = false;
    int startLevel = 0;
    bool wasNextButton = false;
    bool adNextColorGreen = true;

    void Awake() override;
    void Start() override;
    void Update() override;

    // ---- game start and level sequencing ----
    void StartGame();
    // Has the level's emoji drawn ahead, over the frames before it shows.
    static void PrepareLevel(const GameObject* level);
    int GetFullNumer() const;
    void GetSimpleLevel();
    void GetBonusLevel(bool revardedBonus, bool hard);
    void GetTemporaryLevel();
    void GetSimpleOrTemporaryLevel();
    bool CanStartThreeABBonusOldLevel() const;
    void NextLevelActionPost();
    // The level GetBonusLevel would activate now, for the offer's preview.
    GameObject* ComingBonusLevel() const;
    void TakeBonusLevel();
    void NoThanksBonusLevel();
    void SwitchColorAdButton(bool ok);

    // ---- level outcome ----
    void Win(float tdelay, bool wasF);
    void WinPost();
    void WinEffects();
    void nextButtonIn();
    void nextButtonNoAd();
    void GetIQ10();
    void GetIQ30();
    void GetIQ50();
    void AfterAdIQ();
    void NextLevel();
    void NextLevelAfterMap();
    void NextLevelAfterStarGame();
    void NextLevelAction();
    void TurnOffBeforeNext();
    void GrapReset();
    void Fail();
    void FailPost();
    void FailEffect();
    void SkipFailAction();
    void Restart();
    void RestartAction();
    void TakeHint();
    void TakeSkip();
    void SkipLevel();
    void RestartForRV();
    void RefillHearts();
    void PlayFierStatus();
    void DoHapticLight();

    // ---- sound hint ----
    void SoundOnn();
    void SoundOff();

private:
    int MetaBranch() const;
    int BonusBranch() const;
    bool IsMetaOpen() const;
    bool MetaTestPasses() const;
    bool PausePassed() const;
    void ShowLevelLabel(const std::string& text);
    void ShowProgressBarIfUsed(bool show);
    void TintCameraForLevel();
    void NotifyLevelStarted(int n);
    void ActivateLevel(GameObject* level);
    void StampAdClocks();
    void Pop(GameObject* button);
    void FadeInNoThanks();
    void StopNoThanksFade();
    void ShowIQ30Offer();
    void ShowFailButtons();
    void CloseFailPanel();
    void RestartLevelManager();
    void SendLevelCompleted();
    void OfferSpecialLevel(SpecialLevel& offer, bool isReward);

    // The grab minigame took a counter step back: the coming choice replays the level it
    // interrupted, which is no level end, so the rating moments that follow one stay quiet.
    bool _replayAfterGrab = false;
};

}  // namespace smile
