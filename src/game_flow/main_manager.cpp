/*
 * Runs the round loop: picks each level, plays its win or fail, and decides where ads and offers
 * come in. A level moves its counter when it is activated, so GetFullNumer then gives the number
 * of the level in play. Win leads through WinPost, WinEffects and nextButtonIn to the buttons;
 * NextLevel then goes through the publisher or the map to NextLevelAction and NextLevelActionPost.
 * Where an interstitial cuts in, the method sets interType and returns, and the ad front resumes
 * at the matching Post method. The counters must be loaded by StartGame before a level is chosen.
 */
#include "game_flow/main_manager.h"

#include <string>
#include <utility>

#include "ads/bonus_ab_test.h"
#include "ads/revive_panel.h"
#include "ads/video_script.h"
#include "content/draw_level_picture.h"
#include "game_flow/albom_script.h"
#include "game_flow/color_utility.h"
#include "game_flow/fail_screen.h"
#include "game_flow/fon_colors_script.h"
#include "game_flow/i_level_restart.h"
#include "game_flow/input_controller.h"
#include "game_flow/map_script.h"
#include "game_flow/shop_script.h"
#include "game_flow/sounds.h"
#include "game_flow/star_count.h"
#include "game_flow/status_old.h"
#include "game_flow/win_screen.h"
#include "levels_line/level_manager_circle.h"
#include "levels_line/level_manager_painting.h"
#include "levels_line/level_manager_painting_encircle.h"
#include "levels_line/line_level.h"
#include "levels_other/sl_timer.h"
#include "levels_other/special_level.h"
#include "meta_game/activator_meta.h"
#include "meta_game/has_meta.h"
#include "meta_game/main_game_meta_controller.h"
#include "platform/core/join_text.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "levels_other/draw_script.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_device.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/text.h"
#include "platform/sdk/sdks.h"
#include "platform/services/haptics.h"
#include "platform/services/network.h"
#include "platform/store/player_prefs.h"
#include "platform/time/random.h"
#include "platform/tween/shortcuts.h"

namespace smile {

ObjectRef<MainManager> MainManager::_instance;

namespace {

// The ad front must exist before anything here runs, as the reference is used without a test.
VideoScript& Ad() { return *VideoScript::_instance; }
// Milliseconds: pauses kept in seconds are multiplied by 1000 before they are compared with it.
std::int64_t Now() { return VideoScript::GetTimestamp(); }

// Accepts null, so a scene may leave optional panels and buttons unset.
void SetActive(GameObject* obj, bool active) {
    if (obj) obj->SetActive(active);
}

// The colour a designer wrote, kept as it was when the text is not a colour.
void SetHtmlColor(Graphic* graphic, const char* html) {
    if (graphic) ColorUtility::TryParseHtmlString(html, graphic->color);
}

Text* TextOf(GameObject* obj) { return obj ? obj->GetComponentInChildren<Text>(true) : nullptr; }

// The object must have a child at that place: 0 and 1 are played on a win, 2 by PlayFierStatus.
void PlayParticles(GameObject* fier, int child) {
    if (auto* ps = fier->GetChild(child)->GetComponent<ParticleSystem>()) ps->Play();
}

}  // namespace

void MainManager::Awake() {
    // The first manager to wake keeps the place; a later one does not replace it.
    if (!_instance) _instance = this;
}

// The launch waits for the services before the first level shows: time to draw it ahead.
void MainManager::Start() {
    // The index wraps round as it does when a level is activated: saved number 12 in a list of 10
    // prepares child 2. An empty list is skipped, which also keeps the remainder from dividing by
    // zero.
    auto ahead = [](const GameObject* list, int index) {
        if (list && list->childCount() > 0) PrepareLevel(list->GetChild(index % list->childCount()));
    };
    // Reads the stored numbers, because the counter members are filled only in StartGame.
    ahead(levels, kSaveLevel.Get());
    // A launch onto a bonus slot: the list it takes from is known only once the publisher is
    // ready, so the coming level of each is drawn ahead.
    const int full = kSaveLevel.Get() + kSaveTemporary.Get() + kSaveBonusLevel.Get(), family = kSaveFamily.Get();
    // Family levels count in the full number only in bonus branch 0, so both sums are tried. With
    // a full sum of 7 and a family number of 2, 7 % 5 is 2 but 9 % 5 is 4, and the bonus levels
    // are prepared.
    if (full % 5 != 4 && (full + family) % 5 != 4) return;
    if (family < 3) ahead(familyLevels, family);
    ahead(bonusLevelsOld, kOldBonusLevel.Get());
    ahead(bonusLevelsNew, kSaveBonusLevel.Get());
}

// Activates nothing, so it can run for a level that is still waiting. Null is accepted, since
// callers pass ComingBonusLevel's result straight in, and without a render device there is nothing
// to prepare for.
void MainManager::PrepareLevel(const GameObject* level) {
    RenderDevice* device = RenderDevice::current();
    if (!device || !level) return;
    const Camera* camera = Camera::main();
    const float pixelsPerUnit = camera ? camera->view().pixelsPerUnit() : 0;
    if (const LineLevel* lines = level->GetComponent<LineLevel>()) lines->PrepareAhead(*device, pixelsPerUnit);
    // A draw level's own pictures: its page, regions and lines made on its first frame took
    // 25 ms.
    if (!level->GetComponent<DrawScript>()) return;
    // Build comes before the search for sprites, so that any renderers it adds are prepared as
    // well.
    if (auto* picture = level->GetComponent<DrawLevelPicture>()) picture->Build();
    for (const SpriteRenderer* sprite : level->GetComponentsInChildren<SpriteRenderer>(true))
        sprite->PrepareAhead(*device, pixelsPerUnit);
}

// ---------------------------------------------------------------- branches and gates

// A branch whose holder is not in the scene keeps its default, 0.
int MainManager::MetaBranch() const { return hasMeta ? hasMeta->SetMeta() : 0; }
int MainManager::BonusBranch() const { return BonusAbTest ? BonusAbTest->SetMeta() : 0; }

bool MainManager::IsMetaOpen() const { return _activatorMeta && _activatorMeta->IsMeta; }

// Interstitials stay away while the meta-game is open, unless its branch allows them.
bool MainManager::MetaTestPasses() const {
    // Without an activator the first half is false, so only branches 1 and 3 pass.
    const int meta = MetaBranch();
    return (_activatorMeta && !_activatorMeta->IsMeta) || meta == 1 || meta == 3;
}

bool MainManager::PausePassed() const {
    // timerLong is in seconds: a value of 30 asks for more than 30000 ms since the last stamp. It
    // is widened to 64 bits before the multiplication, so the product cannot overflow a narrower
    // type.
    return Now() - Ad().lastInterstitial > static_cast<std::int64_t>(Ad().timerLong) * 1000;
}

// Restarts both waits at once: the pause that PausePassed measures and the idle time that Update
// measures. Rewarded videos and skips call it too, so they also push the next interstitial back.
void MainManager::StampAdClocks() {
    const std::int64_t now = Now();
    Ad().lastInterstitial = now;
    Ad().lastInterstitialTouch = now;
}

// ---------------------------------------------------------------- game start

void MainManager::StartGame() {
    // The counters are loaded before the label is written and the level chosen, because both go
    // through GetFullNumer.
    wasSkip = false;
    haveRate = PlayerPrefs::HasKey(kHaveRate);
    oldBonusLevelNumer = kOldBonusLevel.Get();
    Haptics::enabled = kVibro.Get() == 1;
    Sounds::soundOn = kSound.Get() == 1;
    levelNumer = kSaveLevel.Get();
    bonusLevelNumer = kSaveBonusLevel.Get();
    temporaryNumer = kSaveTemporary.Get();
    familyNumer = kSaveFamily.Get();
    if (PlayerPrefs::HasKey(kWasSkip)) {
        wasSkip = true;
        skipButton->GetChild(2)->SetActive(true);  // the video badge
    }
    soundLevelsCnt = kSoundLevelsCnt.Get();
    ShopScript::needTutor = !PlayerPrefs::HasKey(kStikerTutor);
    ShopScript::popUpClosed = PlayerPrefs::HasKey(kStikerTutor);
    if (PlayerPrefs::HasKey(kCurrentSkin)) AlbomScript::currentSkin = kCurrentSkin.Get();
    // Counted from 1: a startLevel of 12 gives levelNumer 11, the zero-based place of the twelfth
    // level. Zero keeps the saved progress.
    if (startLevel > 0) levelNumer = startLevel - 1;  // a test setting of the scene
    ShowLevelLabel("LEVEL " + std::to_string(GetFullNumer() + 1));
    // A full number of 4 means four levels are behind the player and the fifth is due, so a launch
    // onto a bonus slot starts the bonus level directly, with no offer.
    if (GetFullNumer() % 5 == 4)
        GetBonusLevel(false, false);
    else
        GetSimpleLevel();
    // Both waits count from the launch, so neither the offline panel nor the idle notice can come
    // up at once.
    lastTimeIntertent = Now();
    Ad().lastInterstitialTouch = Now();
}

// Counts the levels handed out so far. Before an activation it is the zero-based number of the
// coming level, afterwards the one-based number of the level in play. With 7 simple, 1 bonus and 1
// family level it is 9 in branch 0, making the next one a bonus slot, but 8 in the other branches.
int MainManager::GetFullNumer() const {
    int n = levelNumer + temporaryNumer + bonusLevelNumer;
    if (BonusBranch() == 0) n += familyNumer;
    return n;
}

// Reads the stored flag, not previousBonus: a new-style bonus level counts here only once Win or
// SkipFailAction has stored it.
bool MainManager::CanStartThreeABBonusOldLevel() const {
    return kIsPreviousBonus.Get() == 1 && BonusBranch() == 3;
}

// ---------------------------------------------------------------- level activation

void MainManager::ShowLevelLabel(const std::string& text) {
    if (Text* label = TextOf(levelLabel)) label->SetText(text);
}

void MainManager::ShowProgressBarIfUsed(bool show) {
    if (Ad().progressBarTest == 1 && MetaBranch() != 5) SetActive(progressBar, show);
}

// Taken before the counter moves, so the first level gets colour 0.
void MainManager::TintCameraForLevel() {
    if (Ad().fonColorsTest != 1) return;
    if (Camera* camera = Camera::main()) camera->backgroundColor = FonColorsScript::_instance->GetColor(GetFullNumer());
}

// Leaves the previous level's object alone; TurnOffBeforeNext has to put that away first, while
// curLevelObj still points to it. Restarts, hints and skips work on the object remembered here.
void MainManager::ActivateLevel(GameObject* level) {
    curLevelObj = level;
    level->SetActive(true);
}

// The callback only logs, so the level runs without waiting for the publisher.
void MainManager::NotifyLevelStarted(int n) {
    Sdks::Publisher().LevelStarted(n, "", [n] { Log::Info("Finished onLevelStarted: " + std::to_string(n)); });
}

// The tint and the choice of level use the counter before it moves, the label and the publisher
// afterwards. With levelNumer 12 and 10 children, child 2 is shown and levelNumer becomes 13. The
// list must not be empty.
void MainManager::GetSimpleLevel() {
    TintCameraForLevel();
    ActivateLevel(levels->GetChild(levelNumer % levels->childCount()));
    isBonusNow = false;
    levelNumer += 1;
    ShowLevelLabel("LEVEL " + std::to_string(GetFullNumer()));
    ShowProgressBarIfUsed(true);
    SoundOnn();
    const int n = GetFullNumer();
    if (Ad().shopTest > 0) ShopScript::_instance->TurnOn();
    NotifyLevelStarted(n);
    // ShowFailButtons chooses its buttons by this type, and GrapReset the counter to take back.
    levelType = 1;
}

// The first flag ends up in isBonusNow, which nextButtonIn reads to choose the offer after the
// win; the second waits in _bonusLevelHard and doubles the stars. The level comes from the family,
// old or new list, and ComingBonusLevel must make the same choice.
void MainManager::GetBonusLevel(bool revardedBonus, bool hard) {
    _bonusLevelHard = hard;
    TintCameraForLevel();
    GameObject* level = nullptr;
    if (BonusBranch() == 0 || CanStartThreeABBonusOldLevel()) {
        // Family levels fill the first three such slots, numbers 0 to 2; after that the old list
        // takes over.
        if (Ad().familyTest() == 1 && familyNumer < 3) {
            level = familyLevels->GetChild(familyNumer);
            familyNumer += 1;
            levelType = 3;
        } else {
            level = bonusLevelsOld->GetChild(oldBonusLevelNumer % bonusLevelsOld->childCount());
            oldBonusLevelNumer += 1;
            levelType = 2;
            // Old-style levels count in the full number only in branch 0.
            if (BonusBranch() == 0) bonusLevelNumer += 1;
        }
    } else {
        // Win stores this mark, and in branch 3 it then makes the next choice an old-style offer,
        // whatever the full number is.
        previousBonus = 1;
        level = bonusLevelsNew->GetChild(bonusLevelNumer % bonusLevelsNew->childCount());
        bonusLevelNumer += 1;
        levelType = 2;
    }
    ActivateLevel(level);
    isBonusNow = revardedBonus;
    ShowProgressBarIfUsed(true);
    ShowLevelLabel("BONUS LEVEL");
    if (!backgrounds.empty()) {
        // One draw picks the background, and the same pass switches the others off, so none is
        // left from an earlier bonus level.
        const int r = Random::Range(0, static_cast<int>(backgrounds.size()));
        for (int i = 0; i < static_cast<int>(backgrounds.size()); ++i)
            if (backgrounds[i]) backgrounds[i]->gameObject()->SetActive(i == r);
    }
    SetActive(nextButton, false);
    SetActive(darkPanel, false);
    const int n = GetFullNumer();
    if (Ad().shopTest > 0) ShopScript::_instance->TurnOn();
    NotifyLevelStarted(n);
}

void MainManager::GetTemporaryLevel() {
    ActivateLevel(TemporaryLevels->GetChild(temporaryNumer % TemporaryLevels->childCount()));
    temporaryNumer += 1;
    ShowLevelLabel("LEVEL " + std::to_string(GetFullNumer()));
    ShowProgressBarIfUsed(true);
    SoundOnn();
    isBonusNow = false;
    NotifyLevelStarted(GetFullNumer());
    levelType = 1;
}

void MainManager::GetSimpleOrTemporaryLevel() { GetSimpleLevel(); }

// ---------------------------------------------------------------- choosing the next level

void MainManager::NextLevelActionPost() {
    // The old level is put away first. After that either a level starts here or a panel stays up,
    // and the flow waits for the player's choice on it.
    TurnOffBeforeNext();
    const int F = GetFullNumer();
    // The cast turns a negative setting into a very large number, so one comparison lets offers
    // through only for 0 and 1.
    const bool noBonusOffers = static_cast<unsigned>(Ad().revardTest) > 1;
    // Read and cleared in one step, so it covers a single choice. GrapReset can bring levelNumer
    // back to 2, which would otherwise open the rating panel a second time for the same level.
    const bool replay = std::exchange(_replayAfterGrab, false);
    if (noBonusOffers || (F % 5 != 4 && !CanStartThreeABBonusOldLevel())) {
        if (!replay && (levelNumer == 2 || (F == 27 && !haveRate))) {
            ratingPanel->SetActive(true);  // its close and rate start the next level
            return;
        }
        // Without bonus offers a bonus slot plays a simple level too, rather than nothing.
        GetSimpleLevel();
        return;
    }
    // The new-style slot offers its level for free, and its play button leads to the choice
    // of an easy or a hard one: the first bonus slot of a new player.
    if (BonusBranch() == 3 && kIsPreviousBonus.Get() == 0) {
        OfferSpecialLevel(*specialLevelPanel, false);
        return;
    }
    OfferSpecialLevel(*specialLevelPanelOld, true);
}

// The preview depends on the manager found on the coming level, and stays 0 when there is no level
// or none of the three is on it. The encircle test comes first, so a level that also answers to
// LevelManagerPainting still gets 3.
void MainManager::OfferSpecialLevel(SpecialLevel& offer, bool isReward) {
    offer.SwitchButton(isReward);
    const GameObject* coming = ComingBonusLevel();
    int preview = 0;
    if (coming && coming->GetComponent<LevelManagerPaintingEncircle>())
        preview = 3;
    else if (coming && coming->GetComponent<LevelManagerPainting>())
        preview = 2;
    else if (coming && coming->GetComponent<LevelManagerCircle>())
        preview = 1;
    offer.SetPanel(preview);
    offer.gameObject()->SetActive(true);
}

// Makes GetBonusLevel's choice without moving a counter. The two must change together, or the
// offer would preview one level and the game start another.
GameObject* MainManager::ComingBonusLevel() const {
    if (BonusBranch() == 0 || CanStartThreeABBonusOldLevel()) {
        if (Ad().familyTest() == 1 && familyNumer < 3) return familyLevels->GetChild(familyNumer);
        return bonusLevelsOld->GetChild(oldBonusLevelNumer % bonusLevelsOld->childCount());
    }
    return bonusLevelsNew->GetChild(bonusLevelNumer % bonusLevelsNew->childCount());
}

// Starts no level itself: kind 2 is set before the video is shown, and the rest is left to the ad
// front.
void MainManager::TakeBonusLevel() {
    Ad().revardType = 2;
    StampAdClocks();
    Ad().ShowRewarded();
    SetActive(map, false);
}

void MainManager::NoThanksBonusLevel() {
    if (BonusBranch() != 0 && !CanStartThreeABBonusOldLevel()) {
        specialLevelPanel->Hide();
        GetSimpleLevel();
        return;
    }
    specialLevelPanelOld->Hide();
    GetSimpleLevel();
    // With the stored flag cleared, CanStartThreeABBonusOldLevel is false, so the refused offer
    // does not come back straight after the next level.
    PlayerPrefs::SetInt(kIsPreviousBonus, 0);
    previousBonus = 0;
}

// ---------------------------------------------------------------- per frame

void MainManager::Update() {
    VideoScript& ad = Ad();
    if (ad.googleTest == 0) SwitchColorAdButton(ad.isRevardedAvailable);

    // InputController refuses taps that land on the UI, while the second test takes the raw press
    // wherever it lands. A tap on a button therefore resets the idle clock too.
    const bool tapped = InputController::IsTouchOnScreen(TouchPhase::Began, false, -1) ||
                        ((Input::touchCount() == 1 || Input::GetMouseButton(0)) && Input::GetMouseButtonDown(0));
    const std::int64_t now = Now();
    if (tapped) {
        ad.lastInterstitialTouch = now;
        SetActive(noTouchPlash, false);
    }

    const bool winScreenUp = winScreenPanel && winScreenPanel->gameObject()->activeInHierarchy();
    // The notice comes up noTouchIndicator seconds before the full idle interval is over: with an
    // interval of 30 and an indicator of 5, after 25 s without a tap. It needs a loaded
    // interstitial and stays away while the win screen is up.
    const bool idle = ad.initNoTouch && ad.interstitialsWayNoTouch != 0 &&
                      now - ad.lastInterstitialTouch > (ad.noTouchInterval - ad.noTouchIndicator) * 1000 &&
                      ad.InterstitialReady() && !winScreenUp;
    SetActive(noTouchPlash, idle);

    if (ad.NoWifiTest != 1) return;
    if (Network::IsReachable()) {
        // The time is renewed on every frame with a network, so the panels appear only after more
        // than 10 s without one and a short drop goes unnoticed.
        lastTimeIntertent = now;
        SetActive(blackPanel, false);
        SetActive(noInternetConnectionPanel, false);
    } else {
        const bool show = now - lastTimeIntertent > 10000;
        SetActive(blackPanel, show);
        SetActive(noInternetConnectionPanel, show);
    }
}

void MainManager::SwitchColorAdButton(bool ok) {
    // Update calls this every frame in one test group; leaving early limits the component lookups
    // and colour changes to a real change of state.
    if (ok == adNextColorGreen) return;
    adNextColorGreen = ok;
    SetHtmlColor(adNextButton->GetComponent<Image>(), ok ? "#17C333" : "#6F6F6F");
    SetHtmlColor(adNextButton->GetChild(0)->GetComponent<Text>(), ok ? "#FFFFFF" : "#A2A2A2");
    SetHtmlColor(TextOf(noThanksAd), ok ? "#A2A2A2" : "#E7E7E7");
    if (auto* button = adNextButton->GetComponent<Button>()) button->interactable = ok;
}

// ---------------------------------------------------------------- win

void MainManager::Win(float tdelay, bool wasF) {
    // Judged in time: the countdown must not fail the level while the win plays out.
    if (SlTimer) SlTimer->StopTime();
    // Kept in members because an interstitial may come between this call and WinPost, and
    // NextLevel reads wasFall later still.
    tdelayWin = tdelay;
    wasFall = wasF;
    // The mark is stored for one win and then cleared: a new-style bonus level stores 1, and the
    // simple level after it stores 0.
    PlayerPrefs::SetInt(kIsPreviousBonus, previousBonus);
    previousBonus = 0;
    kOldBonusLevel.Set(oldBonusLevelNumer);
    // The counters moved when the level was activated, so the stored values now name the coming
    // level. Until a win they keep their old values, and a relaunch resumes from those.
    kSaveLevel.Set(levelNumer);
    kSaveBonusLevel.Set(bonusLevelNumer);
    kSaveTemporary.Set(temporaryNumer);
    kSaveFamily.Set(familyNumer);
    // Way 1 places the interstitial here, before the win effects; way 0 leaves it to
    // NextLevelAction.
    if (MetaTestPasses() && Ad().interstitialsWay == 1 && Ad().InterstitialReady() && PausePassed()) {
        Ad().interType = 2;  // the ad front goes on with WinPost
        Ad().ShowInterstitial();
        return;
    }
    WinPost();
}

void MainManager::WinPost() {
    PlayParticles(fier, 0);
    PlayParticles(fier, 1);
    Invoke("WinEffects", tdelayWin, [this] { WinEffects(); });
}

void MainManager::WinEffects() {
    // A fail shown during the delay set by WinPost cancels the win.
    if (IsFail) return;
    if (Sdks::Publisher().HasCrossPromo()) Sdks::Publisher().ShowCrossPromo();
    if (SlTimer) SlTimer->StopTime();
    if (MetaBranch() == 5) {
        winScreen->ActivateWinScreen(50, 1, 10);
    } else {
        status->SetActive(true);
        status->GetComponent<StatusOld>()->AddStatus(10, false);
        // Has to be read before the flag is cleared below; a hard bonus level pays 20, anything
        // else 10.
        const int stars = _bonusLevelHard ? 20 : 10;
        if (starsRewardAmount) starsRewardAmount->SetText(JoinText("+", std::to_string(stars)));
        StarCount::_instance()->AddStars(stars, false);
        if (mainGameMetaController) mainGameMetaController->PayLevelWin();
        _bonusLevelHard = false;
        darkPanel->SetActive(true);
        greenWin->SetActive(true);
        // The next level is drawn ahead while the panel shows: the simple one, and in a bonus
        // slot the bonus level too, which the player may take.
        if (levels && levels->childCount() > 0) PrepareLevel(levels->GetChild(levelNumer % levels->childCount()));
        if (GetFullNumer() % 5 == 4 || CanStartThreeABBonusOldLevel()) PrepareLevel(ComingBonusLevel());
        // The panel grows for 0.4 s and the wait follows, so the buttons arrive 0.7 s after the
        // start, or 1.3 s with a new title.
        greenWin->transform()->DOScale(Vector3{5, 5, 1}, 0.4f).OnComplete(this, [this] {
            // A new title gets time for its particles before the offer.
            Invoke("nextButtonIn", StatusOld::morethan100 ? 0.9f : 0.3f, [this] { nextButtonIn(); });
        });
    }
    ShowProgressBarIfUsed(false);
    SetActive(levelLabel, true);
}

void MainManager::Pop(GameObject* button) {
    Transform* t = button->transform();
    // The shrink back starts 0.2 s later, when the button may be gone; the reference lets the
    // callback test for that.
    ObjectRef<Transform> ref(t);
    t->DOScale(1.1f, 0.2f).OnComplete([ref] {
        if (ref) ref->DOScale(1.f, 0.1f);
    });
}

// The label starts fully transparent and its button cannot be pressed until the 1.5 s fade ends,
// so the player cannot refuse by hitting something not yet visible.
void MainManager::FadeInNoThanks() {
    noThanksAd->SetActive(true);
    ObjectRef<Button> button(noThanksAd->GetComponent<Button>());
    if (button) button->interactable = false;
    Text* text = TextOf(noThanksAd);
    text->color = Color(0.52f, 0.52f, 0.52f, 0);
    DOFade(*text, 1.f, 1.5f).OnComplete([button] {
        if (button) button->interactable = true;
    });
}

// Called before the label is hidden, so a fade still under way does not go on changing it.
void MainManager::StopNoThanksFade() {
    if (Text* text = TextOf(noThanksAd)) DOTween::Kill(*text);
}

// Clearing adButInter makes GetIQ30 play a rewarded video, with the kind and the percentage set
// here.
void MainManager::ShowIQ30Offer() {
    adNextButton->GetChild(0)->GetComponent<Text>()->SetText("GET +30% IQ");
    adButInter = false;
    adNextButton->SetActive(true);
    Ad().revardType = 3;
    Ad().cntProcents = 30;
    Pop(adNextButton);
    FadeInNoThanks();
}

// Chooses one way on after a win. A bonus level taken for a video gets the second ad button if
// another video is ready. Outside googleTest 1 the 30% offer always follows. Within it the order
// is the 30% video, then an interstitial for 10%, and the plain next button when neither is
// available.
void MainManager::nextButtonIn() {
    VideoScript& ad = Ad();
    if (isBonusNow && ad.isRevardedAvailable) {
        adNextButton2->SetActive(true);
        Pop(adNextButton2);
        FadeInNoThanks();
        return;
    }
    if (ad.googleTest != 1) {
        ShowIQ30Offer();
        return;
    }
    SwitchColorAdButton(true);
    adButInter = false;
    if (ad.isRevardedAvailable) {
        ShowIQ30Offer();
    } else if (!ad.InterstitialReady()) {
        // Tells NextLevelAction to leave out its own interstitial; TurnOffBeforeNext clears it
        // again.
        wasNextButton = true;
        nextButton->SetActive(true);
        Pop(nextButton);
    } else {
        // The same button now stands for an interstitial, and GetIQ30 tells the two apart by this
        // flag.
        adButInter = true;
        adNextButton->GetChild(0)->GetComponent<Text>()->SetText("GET +10% IQ");
        ad.interType = 3;
        ad.cntProcents = 10;
        adNextButton->SetActive(true);
        Pop(adNextButton);
        FadeInNoThanks();
    }
}

void MainManager::nextButtonNoAd() {
    nextButton->SetActive(true);
    Pop(nextButton);
}

void MainManager::GetIQ30() {
    StampAdClocks();
    if (!adButInter) {
        Ad().ShowRewarded();  // kind and percentage as nextButtonIn left them
    } else if (MetaTestPasses()) {
        Ad().interType = 3;
        Ad().ShowInterstitial();
    }
}

void MainManager::GetIQ50() {
    Ad().revardType = 3;
    Ad().cntProcents = 50;
    StampAdClocks();
    Ad().ShowRewarded();
}

void MainManager::GetIQ10() {
    const int meta = MetaBranch();
    if (IsMetaOpen() && meta != 1 && meta != 3) return;
    Ad().interType = 3;
    Ad().cntProcents = 10;
    StampAdClocks();
    Ad().ShowInterstitial();
}

// Takes down both offers and the refusal before the plain next button comes 1.5 s later, so one
// win gives one offer.
void MainManager::AfterAdIQ() {
    SetActive(adNextButton, false);
    SetActive(adNextButton2, false);
    StopNoThanksFade();
    SetActive(noThanksAd, false);
    Ad().lastInterstitialTouch = Now();
    wasNextButton = true;  // this win has had its ad
    Invoke("nextButtonNoAd", 1.5f, [this] { nextButtonNoAd(); });
}

// ---------------------------------------------------------------- leaving a solved level

void MainManager::SendLevelCompleted() {
    // The flow goes on only from the publisher's callback, by which time the manager may be gone;
    // the reference is tested for that.
    ObjectRef<MainManager> self(this);
    Sdks::Publisher().LevelCompleted(GetFullNumer(), "", [self] {
        if (self) self->NextLevelAction();
    });
}

void MainManager::NextLevel() {
    const VideoScript& ad = Ad();
    const int meta = MetaBranch();
    const bool meta34 = meta == 3 || meta == 4;
    // At full number 10 in meta branches 3 and 4 this check runs and the map below opens as well;
    // at 5 only the map opens. A win flagged as a fall skips both.
    if (ad.mapTest > 0 && GetFullNumer() % 10 == 0 && !wasFall && meta34) mainGameMetaController->CheckMetaActivate();
    if (ad.mapTest > 0 && GetFullNumer() % 5 == 0 && !wasFall) {
        TurnOffBeforeNext();
        map->SetActive(true);  // the map goes on with NextLevelAfterMap
        if (!meta34 && BonusBranch() == 0) {
            TurnOffBeforeNext();
            mainGameMetaController->CheckMetaActivate();
        }
        return;
    }
    if (ad.mapTest > 0 && GetFullNumer() >= 7 && !mainGameMetaController->MetaIsActivate() && !wasFall &&
        BonusBranch() == 3 && !meta34) {
        TurnOffBeforeNext();
        mainGameMetaController->CheckMetaActivate();
        NextLevelAction();
        return;
    }
    SendLevelCompleted();
}

void MainManager::NextLevelAfterMap() {
    const MapScript* mapScript = map->GetComponent<MapScript>();
    map->SetActive(false);
    // With a reward due and mapTest above 2, only ArrowO is shown and the flow stops here instead
    // of moving on to the next level.
    if (mapScript && mapScript->doRewardStart && Ad().mapTest > 2) {
        ArrowO->SetActive(true);
        return;
    }
    SendLevelCompleted();
}

void MainManager::NextLevelAfterStarGame() { SendLevelCompleted(); }

void MainManager::NextLevelAction() {
    const VideoScript& ad = Ad();
    const int F = GetFullNumer();
    // The last two conditions keep the ad away from the points where NextLevelActionPost may open
    // the rating panel, so the two never follow each other.
    if (MetaTestPasses() && !wasNextButton && ad.interstitialsWay == 0 && PausePassed() && Ad().InterstitialReady() &&
        levelNumer != 2 && F != 27) {
        Ad().interType = 6;  // the ad front goes on with NextLevelActionPost
        Ad().ShowInterstitial();
        return;
    }
    NextLevelActionPost();
}

// Can run more than once on the way to a level, first before the map and again in
// NextLevelActionPost. Repeating it does no harm to the sound hint's count, because SoundOff
// counts only while the symbol is still active.
void MainManager::TurnOffBeforeNext() {
    if (Sdks::Publisher().HasCrossPromo()) Sdks::Publisher().HideCrossPromo();
    for (const ObjectRef<Image>& bg : backgrounds)
        if (bg) bg->gameObject()->SetActive(false);
    ShowProgressBarIfUsed(false);
    SoundOff();
    SetActive(hintButton, false);
    wasNextButton = false;
    DoHapticLight();
    SetActive(status, false);
    SetActive(greenWin, false);
    // The win animation left the panel at five times its size; without this the next one would
    // have nothing to grow from.
    if (greenWin) greenWin->transform()->SetLocalScale(Vector3::one());
    SetActive(curLevelObj, false);
    // A hard level ends with its level, however it was left: its countdown, and its 20 stars,
    // which a skipped or abandoned one would otherwise hand to the next win.
    if (SlTimer) SlTimer->StopTime();
    _bonusLevelHard = false;
    SetActive(nextButton, false);
    SetActive(adNextButton, false);
    SetActive(adNextButton2, false);
    StopNoThanksFade();
    SetActive(noThanksAd, false);
    SetActive(darkPanel, false);
}

// The grab minigame interrupted the level: its counter step is taken back.
void MainManager::GrapReset() {
    _replayAfterGrab = true;
    switch (levelType) {
        // Activation took levelNumer from 12 to 13, for example; going back to 12 makes
        // GetSimpleLevel choose the same level again.
        case 1: levelNumer -= 1; break;
        case 2: bonusLevelNumer -= 1; break;
        case 3: familyNumer -= 1; break;
        case 4: temporaryNumer -= 1; break;
        default: break;
    }
}

// ---------------------------------------------------------------- fail

void MainManager::Fail() {
    if (SlTimer) SlTimer->StopTime();  // judged already: the time running out fails it no more
    const int meta = MetaBranch();
    const bool metaTest = !_activatorMeta->IsMeta || meta == 1 || meta == 3;
    // Mirrors Win: way 1 puts the interstitial before the fail effects, and kind 1 instead of 2
    // sends the ad front back to the fail side.
    if (metaTest && Ad().interstitialsWay == 1 && Ad().InterstitialReady() && PausePassed()) {
        Ad().interType = 1;  // the ad front goes on with FailPost
        Ad().ShowInterstitial();
        return;
    }
    FailPost();
}

void MainManager::FailPost() {
    // A line level shows its mistakes during the second before the panel; other kinds simply wait
    // it out.
    if (curLevelObj)
        if (auto* lines = curLevelObj->GetComponent<LineLevel>()) lines->ShowMistakes();
    Invoke("FailEffect", 1.f, [this] { FailEffect(); });
}

void MainManager::FailEffect() {
    if (Sdks::Publisher().HasCrossPromo()) Sdks::Publisher().ShowCrossPromo();
    // Stops a WinEffects call still waiting from an earlier Win; CloseFailPanel clears it.
    IsFail = true;
    // A hard level that was failed pays the usual 10 stars if it is restarted and then won.
    _bonusLevelHard = false;
    if (SlTimer) SlTimer->StopTime();
    ShowProgressBarIfUsed(false);
    // Outside the control group the revive panel takes over completely, so the fail panel and its
    // buttons are not opened from here.
    if (RevivePanel::Branch() != ABReviveTest::Control) {
        RevivePanel::Instance()->OpenFailPanel();
        return;
    }
    if (MetaBranch() == 5) {
        failScreen->ActivateFailScreen();
        // The screen itself offers no way on: the fail buttons come over it, as on the panel.
        Invoke("ShowFailButtons", 0.4f, [this] { ShowFailButtons(); });
        return;
    }
    darkPanel->SetActive(true);
    redFail->SetActive(true);
    status->SetActive(true);
    status->GetComponent<StatusOld>()->ShowStatus();
    redFail->transform()->DOScale(Vector3{5, 5, 1}, 0.4f).OnComplete(this, [this] { ShowFailButtons(); });
}

// A simple level offers only a restart; the other types offer a skip beside it.
void MainManager::ShowFailButtons() {
    if (levelType == 1) {
        restartButton2->SetActive(true);
    } else {
        restartButton->SetActive(true);
        skipButtonFail->SetActive(true);
    }
}

void MainManager::CloseFailPanel() {
    // Without this the next win would end at the first line of WinEffects.
    IsFail = false;
    if (failScreen && failScreen->background->gameObject()->activeSelf()) failScreen->DeactivateFailScreen();
    SetActive(status, false);
    SetActive(redFail, false);
    if (redFail) redFail->transform()->SetLocalScale(Vector3::one());
    SetActive(restartButton, false);
    SetActive(restartButton2, false);
    SetActive(skipButtonFail, false);
    DoHapticLight();
    ShowProgressBarIfUsed(true);
}

void MainManager::SkipFailAction() {
    CloseFailPanel();
    // Stores the mark as Win does, so a new-style bonus level that is given up still counts as the
    // previous bonus.
    PlayerPrefs::SetInt(kIsPreviousBonus, previousBonus);
    previousBonus = 0;
    NextLevel();
}

// Reports the failed attempt first; the restart itself waits for the publisher's callback.
void MainManager::Restart() {
    ObjectRef<MainManager> self(this);
    Sdks::Publisher().LevelFailed(GetFullNumer(), "", [self] {
        if (self) self->RestartAction();
    });
}

void MainManager::RestartAction() {
    if (Sdks::Publisher().HasCrossPromo()) Sdks::Publisher().HideCrossPromo();
    const int F = GetFullNumer();
    if (MetaTestPasses()) {
        if (F >= Ad().startInterLevel)
            Log::Info("VideoScript.instance.startInterLevel RESTART START INTERS LEVEL NUMBER = " +
                      std::to_string(levelNumer));
        // Restarts use a fixed pause of 30 s instead of the timerLong that PausePassed checks.
        if (Ad().interstitialsWay == 0 && Now() - Ad().lastInterstitial > 30000) {
            Ad().interType = 0;  // nothing waits for it
            Ad().ShowInterstitial();
        }
    }
    CloseFailPanel();
    // A restart moves no counter, so the new attempt is reported under the same number.
    NotifyLevelStarted(F);
    RestartLevelManager();
    SetActive(darkPanel, false);
}

void MainManager::RestartLevelManager() {
    if (!curLevelObj) return;
    // Found through the interface, so the various level managers need no cases here; a level
    // without it is left as it is.
    if (auto* level = curLevelObj->GetComponent<ILevelRestart>()) level->Restart();
}

// ---------------------------------------------------------------- hint, skip, rewarded extras

void MainManager::TakeHint() {
    Ad().revardType = 1;
    // Hands the ad front the level that was in play when the video was asked for.
    Ad().currentLevelObj = curLevelObj;
    StampAdClocks();
    Ad().ShowRewarded();
}

void MainManager::TakeSkip() {
    // Hidden before anything else, so a second tap cannot ask for another skip.
    SetActive(skipButton, false);
    Ad().revardType = 4;
    Ad().currentLevelObj = curLevelObj;
    if (wasSkip) {
        StampAdClocks();
        Ad().ShowRewarded();  // the ad front skips when the video pays
        return;
    }
    // The first skip of the player's life is free.
    wasSkip = true;
    skipButton->GetChild(2)->SetActive(true);
    SkipLevel();
    // StartGame tests only whether this key exists, so storing it makes later skips cost a video
    // in future sessions too.
    PlayerPrefs::SetInt(kWasSkip, 1);
}

void MainManager::SkipLevel() {
    if (SlTimer) SlTimer->StopTime();  // given up: no time-up fail on the way to the next level
    // Restarts the ad pause, so NextLevelAction adds no interstitial within timerLong seconds of a
    // skip.
    StampAdClocks();
    ObjectRef<MainManager> self(this);
    Sdks::Publisher().LevelSkipped(GetFullNumer(), "", [self] {
        if (self) self->NextLevelAction();
    });
}

void MainManager::RestartForRV() {
    Ad().revardType = 14;
    StampAdClocks();
    Ad().ShowRewarded();
}

void MainManager::RefillHearts() {
    Ad().revardType = 15;
    StampAdClocks();
    Ad().ShowRewarded();
}

void MainManager::PlayFierStatus() { PlayParticles(fier, 2); }

void MainManager::DoHapticLight() { Haptics::LightTap(); }

// ---------------------------------------------------------------- sound hint

void MainManager::SoundOnn() {
    // Shown while the count is 0 or 1. SoundOff raises it once per level that had the symbol, so
    // two such levels bring it to 2 and end the hint.
    if (Ad().soundTest == 2 && soundLevelsCnt <= 1 && Sounds::soundOn) SetActive(SoundSymbol, true);
}

void MainManager::SoundOff() {
    // Leaves when the symbol is not up, so levels played without the hint do not add to the count.
    if (Ad().soundTest != 2 || soundLevelsCnt > 3 || !SoundSymbol || !SoundSymbol->activeSelf()) return;
    SoundSymbol->SetActive(false);
    soundLevelsCnt += 1;
    PlayerPrefs::SetInt(kSoundLevelsCnt, soundLevelsCnt);
}

}  // namespace smile
