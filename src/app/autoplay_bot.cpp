#include "app/autoplay_bot.h"

#include <sys/resource.h>

#include <cstdio>
#include <memory>

#include "ads/revive_panel.h"
#include "app/constructor_level_player.h"
#include "app/drag_level_player.h"
#include "app/encircle_player.h"
#include "app/draw_level_player.h"
#include "app/free_join_player.h"
#include "app/grab_minigame_player.h"
#include "app/line_level_player.h"
#include "app/memo_level_player.h"
#include "app/meta_board_player.h"
#include "app/revive_panel_player.h"
#include "app/screen_point.h"
#include "app/set_level_player.h"
#include "app/sort_level_player.h"
#include "content/content_loader.h"
#include "game_flow/albom_script.h"
#include "game_flow/arrow_script.h"
#include "game_flow/main_manager.h"
#include "game_flow/map_script.h"
#include "game_flow/tap_star.h"
#include "game_flow/win_screen.h"
#include "levels_line/free_join_level.h"
#include "levels_line/level_manager.h"
#include "levels_line/level_manager_painting_encircle.h"
#include "levels_other/bonus_level_manager1.h"
#include "levels_other/bonus_level_manager2.h"
#include "levels_other/constructor_level_manager.h"
#include "levels_other/drag_slot_level.h"
#include "levels_other/draw_script.h"
#include "levels_other/memo_level_manager.h"
#include "levels_other/sl_difficulty_selection.h"
#include "levels_other/sl_timer.h"
#include "levels_other/special_level.h"
#include "meta_game/activator_meta.h"
#include "meta_game/main_game_meta_controller.h"
#include "platform/core/join_text.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/text.h"
#include "platform/time/time.h"
#include "shop/shop.h"

namespace smile {

using namespace engine;

namespace {

constexpr int kFinger = 0;
// The screen is compared this often; a cheap enough look for every half second.
constexpr int kSignatureFrames = 30;
// A simulated video pays after five seconds; the bot closes ads once that has passed.
constexpr float kAdSeconds = 6;
constexpr float kLevelSeconds = 600;
constexpr int kDragStepsPerLeg = 4;
constexpr double kClaimChance = 0.7;
constexpr double kTakeOfferChance = 0.3, kPlayBonusChance = 0.5, kPlayFreeBonusChance = 0.9, kSkipFailedChance = 0.5;
constexpr double kSkipInLevelChance = 0.25, kGrabChance = 0.3;
constexpr double kHardChance = 0.5, kIdleHardChance = 0.3;

// Null counts as not shown, and so does an active object under an inactive parent.
bool Shown(const GameObject* g) { return g && g->activeInHierarchy(); }

// The meta branch's win screen, from its dimmer fading in to its fading out.
bool WinScreenUp(const MainManager& mm) {
    const WinScreen* screen = mm.winScreen;
    return screen && screen->background && Shown(screen->background->gameObject());
}

bool Tappable(const GameObject* g) {
    if (!Shown(g)) return false;
    const auto* button = g->GetComponent<Button>();
    return button && button->IsInteractable();
}

// Depth first. A hidden object ends the search of its whole branch, so a hidden child with the
// wanted name is not found.
GameObject* FindShown(GameObject* root, const std::string& name) {
    if (!Shown(root)) return nullptr;
    if (root->name == name) return root;
    for (const auto& child : root->children())
        if (GameObject* g = FindShown(child.get(), name)) return g;
    return nullptr;
}

// The sum serves as the deal number in the level key: when one of the counters rises, WatchLevel
// sees a new level even if the object is the same.
int Activations(const MainManager& mm) {
    return mm.levelNumer + mm.bonusLevelNumer + mm.oldBonusLevelNumer + mm.familyNumer + mm.temporaryNumer;
}

std::string ComponentNames(const GameObject& g) {
    std::string names;
    for (const auto& c : g.components()) names += (names.empty() ? "" : ", ") + std::string(c->TypeName());
    return names;
}

// The player of a level that is not a line level; null for a type the bot cannot play.
std::unique_ptr<ILevelPlayer> PlayerFor(const GameObject& level) {
    // The first matching component wins. A new player is made on every call, for watching, for the
    // signature and for planning, so it cannot remember anything between turns; attempts and wrong
    // moves are kept in the bot.
    if (const auto* drag = level.GetComponent<DragSlotLevel>()) return std::make_unique<DragLevelPlayer>(*drag);
    if (const auto* memo = level.GetComponent<MemoLevelManager>()) return std::make_unique<MemoLevelPlayer>(*memo);
    if (const auto* parts = level.GetComponent<ConstructorLevelManager>())
        return std::make_unique<ConstructorLevelPlayer>(*parts);
    if (const auto* draw = level.GetComponent<DrawScript>()) return std::make_unique<DrawLevelPlayer>(*draw);
    if (const auto* sort = level.GetComponent<BonusLevelManager1>()) return std::make_unique<SortLevelPlayer>(*sort);
    if (const auto* sets = level.GetComponent<BonusLevelManager2>()) return std::make_unique<SetLevelPlayer>(*sets);
    return nullptr;
}

Vector2 ToScreen(Vector3 world) { return Vector2(Camera::main()->WorldToScreenPoint(world)); }

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // The peak over the whole life of the process, not the present use.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

std::string Fixed(double v, int decimals) {
    // A longer number would be cut to 63 characters by snprintf and not overrun the buffer.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

}  // namespace

AutoplayBot::AutoplayBot(World& world, Options options)
    : world_(world), options_(options), rng_(options.seed), grabRng_(options.seed),
      wallStart_(std::chrono::steady_clock::now()), metaPlayer_(options.advanceClock) {
    Log::Info("autoplay: " + std::to_string(options_.levels) + " levels, mistakes " + Fixed(options_.mistakes, 2) +
              ", seed " + std::to_string(options_.seed));
}

// ---------------------------------------------------------------- frames

void AutoplayBot::BeforeFrame() {
    // One step a frame: the press and the release of a tap fall into different frames, so the game
    // can see both.
    if (gesture_.empty()) return;
    // An empty function is a pause and just uses up its frame.
    if (gesture_.front()) gesture_.front()();
    gesture_.pop_front();
}

void AutoplayBot::AfterFrame() {
    if (done_) return;
    MainManager* mm = MainManager::_instance;
    if (mm) WatchLevel(*mm);
    // WatchLevel may have ended the run, with the last win or a fault. Going on would risk a
    // second fault and a second summary.
    if (!done_) WatchProgress(mm);
    // The wait is not counted down while input steps remain. After a tap with Wait(30), the press
    // comes in the next frame and the release in the one after, which also uses up the first of
    // the 30.
    if (done_ || !gesture_.empty()) return;
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    Plan();
}

// ---------------------------------------------------------------- watching

void AutoplayBot::WatchLevel(MainManager& mm) {
    GameObject* level = mm.curLevelObj;
    if (!Shown(level)) return;
    auto* lines = level->GetComponent<LineLevel>();
    const std::unique_ptr<ILevelPlayer> other = lines ? nullptr : PlayerFor(*level);
    if (!lines && !other) {
        Fault("no player for the level " + level->path() + " (" + ComponentNames(*level) +
              "); every level type needs one in the autoplay bot");
        return;
    }
    const LevelKey key{level, Activations(mm)};
    if (key != level_) {
        level_ = key;
        StartedLevel(*level);
    }
    const bool counting = mm.SlTimer && mm.SlTimer->IsTime;
    if (!(lines ? lines->ended : other->Ended())) {
        if (!judged_ && timed_ && !counting && mm.IsFail) {
            judged_ = timeUp_ = true;  // the time ran out before the level was solved
            timed_ = false;
            Judged(false);
            return;
        }
        // Unsolved under the fail panel of its time-up: not dealt again yet.
        const bool timeUpPanel = timeUp_ && (Shown(mm.redFail) || RevivePanelPlayer::Open());
        if (judged_ && !timeUpPanel) {
            ++attempt_;  // the failed level was dealt again
            judged_ = timeUp_ = false;
        }
        timed_ = timed_ || counting;
        return;
    }
    if (judged_) return;
    judged_ = true;
    Judged(lines ? LineLevelPlayer::AllLinesRight(*lines) : other->Won());
}

void AutoplayBot::StartedLevel(const GameObject& level) {
    ++levelsStarted_;
    ++startedByList_[level.parent() ? level.parent()->name : ""];
    attempt_ = 1;
    levelSince_ = Time::time();
    judged_ = false;
    outcome_ = Outcome::None;
    skipTried_ = hintTried_ = false;
    wrongMoves_ = 0;
    timed_ = timeUp_ = false;
    wantsGrab_ = std::bernoulli_distribution(kGrabChance)(grabRng_);
    Log::Info("autoplay: level " + std::to_string(levelsStarted_) + " started: " + level.path());
}

// Called in the frame the level was judged: its Win has stored the progress by now.
void AutoplayBot::Judged(bool won) {
    outcome_ = won ? Outcome::Won : Outcome::Failed;
    if (!won) {
        // A fail does not count as played: only wins and skips bring the run closer to its goal.
        ++tally_.failed;
        return;
    }
    ++tally_.won;
    // A list from which no level has started yet is printed with 0.
    std::string lists;
    for (const char* name : ContentLoader::kLevelListNames)
        lists += std::string(" ") + name + "=" + std::to_string(startedByList_[name]);
    Log::Info("autoplay: win " + std::to_string(tally_.won) + " stored; levels started:" + lists);
    CountPlayed();
}

void AutoplayBot::CountPlayed() {
    ++tally_.played;
    // The exit code is left alone here; only Fault sets it to an error.
    if (tally_.played < options_.levels) return;
    done_ = true;
    Log::Info(Summary());
}

void AutoplayBot::WatchProgress(MainManager* mm) {
    const float now = Time::time();
    // Out of lives a level waits for its heart (up to 15 minutes): that is not time spent on it.
    if (RevivePanelPlayer::OutOfLives()) levelSince_ += Time::deltaTime();
    if (++framesSinceSignature_ >= kSignatureFrames) {
        framesSinceSignature_ = 0;
        std::string signature = Signature(mm);
        if (signature != signature_) {
            signature_ = std::move(signature);
            progressAt_ = now;
        }
    }
    if (now - progressAt_ > kStuckSeconds)
        Fault("stuck: nothing changed on screen for " + Fixed(kStuckSeconds, 0) + " s of game time");
    else if (level_.object && now - levelSince_ > kLevelSeconds)
        Fault("stuck: level " + level_.object->path() + " unsolved after " + Fixed(kLevelSeconds, 0) + " s");
}

// What a player would notice changing: the buttons on offer, the lines drawn, the selection.
std::string AutoplayBot::Signature(MainManager* mm) const {
    // The counters come first, so a level won, failed or newly started changes the string even
    // when the screen looks as it did before.
    std::string s = std::to_string(tally_.won) + "/" + std::to_string(tally_.failed) + "/" +
                    std::to_string(levelsStarted_);
    if (mm && Shown(mm->curLevelObj)) {
        if (const auto* lines = mm->curLevelObj->GetComponent<LineLevel>()) {
            s += " lines " + std::to_string(lines->lines.size()) + (lines->ended ? " ended" : "");
            if (const GameObject* selected = lines->currentSmile1) s += " selected " + selected->name;
            if (lines->currentLine) s += " band";
        } else if (const auto other = PlayerFor(*mm->curLevelObj)) {
            s += " " + other->Signature();
        }
    }
    if (mm && mm->_activatorMeta && mm->_activatorMeta->IsMeta) s += MetaBoardPlayer::Signature(*mm->_activatorMeta);
    std::function<void(const GameObject&)> visit = [&](const GameObject& g) {
        // A hidden object is skipped with everything under it, so opening or closing a panel that
        // has buttons changes the string.
        if (!g.activeSelf()) return;
        // The sign tells whether the button takes taps: nextButton adds "|nextButton+" when it
        // does and "|nextButton-" when it does not, so enabling it counts as progress.
        if (const auto* button = g.GetComponent<Button>()) s += "|" + g.name + (button->IsInteractable() ? "+" : "-");
        for (const auto& child : g.children()) visit(*child);
    };
    for (const auto& root : world_.roots()) visit(*root);
    return s + RevivePanelPlayer::Signature();
}

void AutoplayBot::Fault(const std::string& what) {
    // Control returns to the caller, which has to leave at once. The summary is still logged, with
    // the counts reached so far.
    Log::Error("autoplay: " + what);
    LogScreen();
    done_ = true;
    exitCode_ = kExitFault;
    Log::Info(Summary());
}

void AutoplayBot::LogScreen() const {
    Log::Error("autoplay: the active objects:");
    // Walks the same active objects as the signature, but lists those without a button as well.
    std::function<void(const GameObject&)> visit = [&](const GameObject& g) {
        if (!g.activeSelf()) return;
        std::string line = "autoplay:   " + g.path();
        if (const auto* button = g.GetComponent<Button>())
            line += button->IsInteractable() ? " [button]" : " [button, not interactable]";
        if (const auto* text = g.GetComponent<Text>(); text && !text->text.empty()) line += " \"" + text->text + "\"";
        Log::Error(line);
        for (const auto& child : g.children()) visit(*child);
    };
    for (const auto& root : world_.roots()) visit(*root);
}

std::string AutoplayBot::Summary() const {
    // With no wall time measured the rate is given as 0 and nothing is divided; 50 levels in 4
    // seconds give 12.5.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
    return "autoplay: levels played " + std::to_string(tally_.played) + ", won " + std::to_string(tally_.won) +
           ", failed " + std::to_string(tally_.failed) + ", restarts " + std::to_string(tally_.restarts) +
           ", skips " + std::to_string(tally_.skips) + ", game seconds " + Fixed(Time::time(), 1) +
           ", wall seconds " + Fixed(wall, 2) + ", levels per wall second " +
           Fixed(wall > 0 ? tally_.played / wall : 0, 1) + ", peak memory " + Fixed(PeakMegabytes(), 1) + " MB";
}

// ---------------------------------------------------------------- deciding

void AutoplayBot::Plan() {
    MainManager* mm = MainManager::_instance;
    if (!mm) return Wait(30);
    // An open shop covers every panel under it: it is closed first.
    if (PlanAd() || PlanUnlocked(*mm) || PlanShop(*mm) || PlanAlbum(*mm) || PlanRevive() || PlanRating(*mm) || PlanOffer(mm->specialLevelPanelOld) || PlanOffer(mm->specialLevelPanel) || PlanDifficulty(*mm) ||
        PlanMap(*mm) || PlanArrow() || PlanGrabPanels(*mm) || PlanWinScreen(*mm) || PlanWinPanel(*mm) || PlanFailPanel(*mm) || PlanMeta(*mm) || PlanGrab(*mm) || PlanLevel(*mm))
        return;
    Arrive(nullptr);
    Wait(10);  // between screens, or the game has not started yet
}

// The daily minigame, when its button shows and the bot feels like it on this level. Its
// choices draw on their own generator, so the rest of a seed's run plays as it did. Only from
// a simple level: the game deals that one again afterwards, so the stored progress the tests
// reckon from the bot's log stays as they reckon it.
// The minigame's start and result panels cover the level and its win panel.
bool AutoplayBot::PlanGrabPanels(const MainManager& mm) { return GrabMinigamePlayer::Button(world_, false) && PlanGrab(mm); }

// The daily minigame, when its button shows and the bot feels like it on this level. Its
// choices draw on their own generator, so the rest of a seed's run plays as it did. Only from
// a simple level: the game deals that one again afterwards, so the stored progress the tests
// reckon from the bot's log stays as they reckon it.
bool AutoplayBot::PlanGrab(const MainManager& mm) {
    constexpr int kAfterButtonFrames = 30, kBetweenTapsFrames = 8;
    if (GameObject* button = GrabMinigamePlayer::Button(world_, wantsGrab_ && mm.levelType == 1)) {
        // Cleared even when the button has no point on screen, so there is one try per level.
        wantsGrab_ = false;
        const auto at = ScreenPoint::Of(*button);
        if (at) Tap(*at);
        Wait(kAfterButtonFrames);
        return true;
    }
    if (!GrabMinigamePlayer::Playing()) return false;
    // With no emoji to tap, the turn just waits. It is still claimed, which keeps PlanLevel from
    // touching the level while the minigame runs.
    if (const auto at = GrabMinigamePlayer::Emoji(grabRng_)) Tap(*at);
    Wait(kBetweenTapsFrames);
    return true;
}

// True only on the first turn that sees a screen, which is when its choice is drawn. Drawing on
// every turn would make a yes nearly certain: at a chance of 0.3, five turns would already give 1
// - 0.7^5, about 0.83.
bool AutoplayBot::Arrive(const GameObject* screen) {
    if (screen == screen_) return false;
    screen_ = screen;
    screenSince_ = Time::time();
    step_ = 0;
    return true;
}

// The demo ads' cards: close them once a video would have paid.
bool AutoplayBot::PlanAd() {
    GameObject* overlay = world_.Find("SimulatedAds");
    GameObject* card = FindShown(overlay, "interstitial");
    if (!card) card = FindShown(overlay, "rewardedVideo");
    if (!card) return false;
    Arrive(card);
    GameObject* close = FindShown(card, "closeButton");
    // The same wait applies to interstitials. The time runs from the first turn that saw the card,
    // where Arrive set screenSince_.
    if (Time::time() - screenSince_ > kAdSeconds && Tappable(close))
        TapButton(close);
    else
        Wait(10);
    return true;
}

bool AutoplayBot::PlanRating(MainManager& mm) {
    if (!Shown(mm.ratingPanel)) {
        const auto* tap = mm.ratingPanel ? mm.ratingPanel->GetComponent<TapStar>() : nullptr;
        GameObject* thanks = tap ? tap->thanksYou.get() : nullptr;
        if (!Shown(thanks)) return false;
        Arrive(thanks);
        TapButton(thanks->Find("card/closeButton"));
        return true;
    }
    GameObject* panel = mm.ratingPanel;
    auto* tap = panel->GetComponent<TapStar>();
    if (Arrive(panel)) choice_ = std::uniform_int_distribution<int>(0, 5)(rng_);  // 0: close it
    if (choice_ == 0 || !tap) {
        TapButton(panel->Find("card/closeButton"));
    } else if (step_ == 0) {
        TapButton(tap->stars[static_cast<std::size_t>(choice_ - 1)]);
        step_ = 1;
    } else if (Tappable(tap->RateButton)) {
        TapButton(tap->RateButton);
    } else {
        step_ = 0;  // the star's tap went to a video that came over the panel: again
    }
    return true;
}

bool AutoplayBot::PlanOffer(SpecialLevel* offer) {
    if (!offer || !Shown(offer->gameObject())) return false;
    if (Arrive(offer->gameObject())) wants_ = Chance(offer->isReward() ? kPlayBonusChance : kPlayFreeBonusChance);
    GameObject* play = offer->buttonPlay && offer->buttonPlay->gameObject()->activeSelf()
                           ? offer->buttonPlay->gameObject()
                           : (offer->button ? offer->button->gameObject() : nullptr);
    GameObject* decline = offer->buttonNoThanks ? offer->buttonNoThanks->gameObject() : nullptr;
    if (wants_ && step_ == 0 && Tappable(play)) {
        TapButton(play);  // the video plays within the tap's wait; a panel still up after it is declined
        step_ = 1;
    } else if (Tappable(decline)) {
        TapButton(decline);
    } else {
        Wait(5);
    }
    return true;
}

// The choice before a special level: now and then the hard one, and now and then a hard one
// left alone until its time is up.
bool AutoplayBot::PlanDifficulty(MainManager& mm) {
    GameObject* panel = mm.canvas ? mm.canvas->gameObject()->FindChild("difficultyPanel") : nullptr;
    const auto* choice = panel ? panel->GetComponent<SLDifficultySelection>() : nullptr;
    if (!choice || !Shown(panel)) return false;
    if (Arrive(panel)) {
        wants_ = Chance(kHardChance);
        idleHard_ = wants_ && Chance(kIdleHardChance);
        Log::Info(std::string("autoplay: special level chosen: ") + (wants_ ? "hard" : "easy") +
                  (idleHard_ ? ", its time left to run out" : ""));
        return Wait(40), true;  // the cards pop in
    }
    GameObject* card = wants_ ? choice->panelHard.get() : choice->panelEasy.get();
    if (step_ == 0 && Tappable(card)) {
        TapButton(card);
        step_ = 1;
    }
    Wait(10);
    return true;
}

bool AutoplayBot::PlanMap(MainManager& mm) {
    if (!Shown(mm.map)) return false;
    Arrive(mm.map);
    const auto* script = mm.map->GetComponent<MapScript>();
    // Without the script or its button the turn just waits, since Tappable is false for null.
    GameObject* next = script ? script->nextButton.get() : nullptr;
    if (Tappable(next))
        TapButton(next);
    else
        Wait(5);
    return true;
}

bool AutoplayBot::PlanWinPanel(MainManager& mm) {
    GameObject* offer = Shown(mm.adNextButton2) ? mm.adNextButton2.get() : mm.adNextButton.get();
    if (!Shown(mm.greenWin) && !Shown(offer) && !Shown(mm.nextButton) && !Shown(mm.noThanksAd)) return false;
    if (outcome_ != Outcome::Won) {
        Fault("the win panel is up, but the level's lines were not all right");
        return true;
    }
    if (Arrive(mm.greenWin)) wants_ = Chance(kTakeOfferChance);
    if (wants_ && step_ == 0 && Tappable(offer)) {
        TapButton(offer);  // the video plays within the tap's wait, then the plain next button
        step_ = 1;
    } else if (Tappable(mm.nextButton)) {
        TapButton(mm.nextButton);
    } else if (Tappable(mm.noThanksAd)) {
        TapButton(mm.noThanksAd);
    } else {
        Wait(5);
    }
    return true;
}

// The star arrow after the map: take its video at any moment of the sweep, or decline.
bool AutoplayBot::PlanArrow() {
    ArrowScript* arrow = ArrowScript::_instance;
    if (!arrow || !Shown(arrow->gameObject())) return false;
    if (Arrive(arrow->gameObject())) wants_ = Chance(kClaimChance);
    if (wants_ && step_ == 0 && Tappable(arrow->button)) {
        Pause(std::uniform_int_distribution<int>(0, 40)(rng_));
        TapButton(arrow->button);  // the video plays within the tap's wait; a panel still up after it is declined
        step_ = 1;
    } else if (Tappable(arrow->noThanks)) {
        TapButton(arrow->noThanks);
    } else {
        Wait(5);
    }
    return true;
}

// The meta branch's win screen: claim the multiple under the swinging emoji, or decline it.
bool AutoplayBot::PlanWinScreen(MainManager& mm) {
    if (!WinScreenUp(mm)) return false;
    WinScreen* screen = mm.winScreen;
    GameObject* claim = screen->buttonClaim->gameObject();
    GameObject* decline = screen->buttonNoThanks->gameObject();
    if (!Tappable(claim) && !Tappable(decline)) {
        Wait(5);  // the buttons on their way, the counters running, the stars flying, or the close
        return true;
    }
    if (outcome_ != Outcome::Won) {
        Fault("the win screen offers its claim, but the level's lines were not all right");
        return true;
    }
    if (Arrive(screen->gameObject())) wants_ = Chance(kClaimChance);
    if (wants_ && Tappable(claim)) {
        Pause(std::uniform_int_distribution<int>(0, 40)(rng_));  // any moment of the swing
        TapButton(claim);
    } else if (Tappable(decline)) {
        TapButton(decline);
    } else {
        Wait(5);
    }
    return true;
}

bool AutoplayBot::PlanFailPanel(MainManager& mm) {
    if (!Shown(mm.redFail) && !Shown(mm.restartButton) && !Shown(mm.restartButton2) && !Shown(mm.skipButtonFail))
        return false;
    // The counterpart of the check in PlanWinPanel: this panel needs a level the bot has judged as
    // failed.
    if (outcome_ != Outcome::Failed) {
        Fault("the fail panel is up, but the level's lines were all right");
        return true;
    }
    if (Arrive(mm.redFail)) wants_ = Chance(kSkipFailedChance);
    if (wants_ && Tappable(mm.skipButtonFail)) {
        TapButton(mm.skipButtonFail);
        // A skipped level counts as played, like a win; a restart only adds to its own tally.
        ++tally_.skips;
        CountPlayed();
    } else if (Tappable(mm.restartButton2) || Tappable(mm.restartButton)) {
        // If both restart buttons can be tapped, the second one is taken.
        TapButton(Tappable(mm.restartButton2) ? mm.restartButton2.get() : mm.restartButton.get());
        ++tally_.restarts;
    } else {
        Wait(5);
    }
    return true;
}

// The lives panels take every touch while they are up.
bool AutoplayBot::PlanRevive() {
    RevivePanel* panel = RevivePanelPlayer::Open();
    if (!panel) return false;
    // Only the fail panel is tied to a failed level; the other lives panel may be up after any
    // outcome.
    if (RevivePanelPlayer::FailPanelUp(*panel) && outcome_ != Outcome::Failed) {
        Fault("the revive panel is up, but the level's lines were all right");
        return true;
    }
    GameObject* tap = RevivePanelPlayer::NextTap(*panel, rng_);
    Arrive(panel->gameObject());
    if (Tappable(tap)) {
        if (RevivePanelPlayer::FailPanelUp(*panel)) ++tally_.restarts;
        TapButton(tap);
        Wait(60);  // the panel closing, or the video
    } else {
        Wait(30);  // the next heart is on its way
    }
    return true;
}

bool AutoplayBot::PlanLevel(MainManager& mm) {
    GameObject* level = mm.curLevelObj;
    if (!Shown(level)) return false;
    if (idleHard_ && mm.SlTimer && mm.SlTimer->IsTime) {
        Arrive(level);
        Wait(30);  // hands off: the countdown runs out
        return true;
    }
    auto* lines = level->GetComponent<LineLevel>();
    if (!lines) {
        const std::unique_ptr<ILevelPlayer> other = PlayerFor(*level);
        if (!other) return false;
        Arrive(level);
        if (other->Ended())
            Wait(5);
        else
            PlanMove(*other);
        return true;
    }
    Arrive(level);
    if (lines->ended) {
        Wait(5);  // the win or fail panel is on its way
        return true;
    }
    if (!skipTried_ && Tappable(mm.skipButton)) {
        skipTried_ = true;
        if (Chance(kSkipInLevelChance)) {
            TapButton(mm.skipButton);
            ++tally_.skips;
            CountPlayed();
            return true;
        }
    }
    if (!hintTried_ && Tappable(mm.hintButton)) {
        hintTried_ = true;
        if (Chance(options_.mistakes / 2)) {
            TapButton(mm.hintButton);
            return true;
        }
    }
    PlanJoin(*lines);
    return true;
}

void AutoplayBot::PlanJoin(LineLevel& lines) {
    // After the allowed attempts every join is meant to be right, so a level failed several times
    // can still be won. The draw is skipped then and takes nothing from the generator.
    const bool mistake = attempt_ <= kAttemptsWithMistakes && Chance(options_.mistakes);
    if (const auto* encircle = dynamic_cast<LevelManagerPaintingEncircle*>(&lines)) {
        // It cannot fail either: a few wrong loops at most.
        const bool wrong = mistake && wrongMoves_ < kWrongMovesPerLevel;
        const auto loop = EncirclePlayer::NextLoop(*encircle, wrong, rng_);
        if (!loop) return Wait(10);
        // The same counter that PlanMove uses for the levels that are not line levels.
        if (wrong) ++wrongMoves_;
        Drag(*loop);
        return Think();
    }
    if (auto* free = dynamic_cast<FreeJoinLevel*>(&lines)) {
        const auto join = FreeJoinPlayer::NextJoin(*free, mistake, rng_);
        if (!join) return Wait(10);
        Drag(FreeJoinPlayer::DragPath(*free, *join->from, *join->to));
        return Think();
    }
    // The cast to a reference throws std::bad_cast for any other type, so a new kind of line level
    // that is not a LevelManager needs its own branch above.
    auto& level = dynamic_cast<LevelManager&>(lines);
    const auto join = LineLevelPlayer::NextJoin(level, mistake, rng_);
    if (!join) return Wait(10);
    if (level.currentSmile1) {
        // The selection takes the next slot pressed.
        Tap(*ScreenPoint::Of(*join->to));
    } else if (Chance(0.5)) {
        Tap(*ScreenPoint::Of(*join->from));
        // The pause sits in the queue between the two taps. Wait would not do, because it is
        // counted only after all queued steps.
        Pause(std::uniform_int_distribution<int>(2, 8)(rng_));
        Tap(*ScreenPoint::Of(*join->to));
    } else {
        Drag(LineLevelPlayer::DragPath(join->from->transform()->position(), join->to->transform()->position()));
    }
    Think();
}

// The unlock announcement leads to the board; on it, every emoji waiting is played out.
// The merge board just unlocked: its panel covers every screen, the map's too.
bool AutoplayBot::PlanUnlocked(MainManager& mm) {
    const ActivatorMeta* activator = mm._activatorMeta;
    const MainGameMetaController* meta = mm.mainGameMetaController;
    if (!activator || activator->IsMeta || !meta || !meta->panelUnlockedArena) return false;
    GameObject* panel = meta->panelUnlockedArena->gameObject();
    if (!Shown(panel)) return false;
    Arrive(panel);
    if (GameObject* play = FindShown(panel, "playButton"))
        TapButton(play);
    else
        Wait(5);
    return true;
}

bool AutoplayBot::PlanMeta(MainManager& mm) {
    ActivatorMeta* activator = mm._activatorMeta;
    MainGameMetaController* meta = mm.mainGameMetaController;
    if (!activator || !meta) return false;
    if (!activator->IsMeta) {
        if (!metaPlayer_.WantsVisit(*meta)) return false;
        TapButton(meta->button);
        return true;
    }
    if (MetaBoardPlayer::Busy(*activator)) {
        Wait(10);
        return true;
    }
    if (const auto move = metaPlayer_.Next(*activator, rng_)) {
        if (move->drag)
            DragStraight(move->from, move->to);
        else
            Tap(move->from);
        Wait(std::uniform_int_distribution<int>(25, 40)(rng_));  // the piece lands, the merge starts
        return true;
    }
    if (metaPlayer_.WaitForCharge(*activator)) {
        Wait(5);
        return true;
    }
    metaPlayer_.Left(*meta);
    TapButton(FindShown(activator->canvasMeta, "backButton"));
    return true;
}

// Every few wins, between two moves of a level, a look into the shop.
bool AutoplayBot::PlanShop(MainManager& mm) {
    GameObject* root = mm.canvas ? mm.canvas->gameObject()->FindChild("shopRoot") : nullptr;
    Shop* shop = root ? root->GetComponent<Shop>() : nullptr;
    if (!shop) return false;
    GameObject* dimmer = shop->background->gameObject();
    if (!Shown(dimmer)) {
        GameObject* button = mm.canvas ? mm.canvas->gameObject()->FindChild("shopButton") : nullptr;
        if (!shopVisitor_.WantsVisit(tally_.won) || !Shown(mm.curLevelObj) || Shown(mm.darkPanel) || WinScreenUp(mm) ||
            !Tappable(button))
            return false;
        TapButton(button);
        Wait(30);  // the panel grows in
        return true;
    }
    Arrive(dimmer);
    // A video asked for plays out before the tap's wait is over; the shop's fading out does not.
    TapButton(shopVisitor_.Next(*shop, rng_));
    if (shopVisitor_.Leaving()) {
        shopVisitor_.Left(tally_.won);
        Wait(45);
    }
    return true;
}

// Whenever its icon shows over a level, the album: every sticker the stars pay for.
bool AutoplayBot::PlanAlbum(const MainManager& mm) {
    AlbomScript* albom = AlbumPlayer::Open();
    if (!albom) {
        GameObject* icon = Shown(mm.curLevelObj) ? AlbumPlayer::Icon(mm) : nullptr;
        if (!icon) return false;
        TapButton(icon);
        return true;
    }
    Arrive(albom->gameObject());
    if (AlbumPlayer::Opening(*albom)) {
        if (albumPlayer_.TapsSleeper(*albom))
            Tap(*ScreenPoint::Of(*albom->stickerSleep));
        Wait(10);  // the sticker grows, flies and lands
        return true;
    }
    GameObject* next = albumPlayer_.NextTap(*albom, rng_);
    if (next == albom->openButton.get())
        Log::Info(JoinText("autoplay: album opens sticker ", std::to_string(AlbomScript::currentSkin + 1), " for ",
                           std::to_string(AlbomScript::costs[static_cast<std::size_t>(AlbomScript::currentSkin)]), " stars"));
    TapButton(next);
    return true;
}

// Levels that cannot fail get a few wrong moves each, so a run with many mistakes ends.
void AutoplayBot::PlanMove(ILevelPlayer& player) {
    // Chance comes last, so once a limit is reached no number is drawn.
    const bool mistake = attempt_ <= kAttemptsWithMistakes && wrongMoves_ < kWrongMovesPerLevel && Chance(options_.mistakes);
    const auto move = player.Next(mistake, rng_);
    if (!move) return Wait(10);
    // Counted only when the player had a move; a turn without one uses up nothing.
    if (mistake) ++wrongMoves_;
    if (move->drag)
        DragStraight(move->from, move->to);
    else
        Tap(move->from);
    Think();
}

// ---------------------------------------------------------------- gestures

bool AutoplayBot::Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

// Replaces the wait already set and does not add to it. TapButton sets 20 to 40 frames itself, so
// a caller that needs longer, such as 180 for a video, must call Wait after it.
void AutoplayBot::Wait(int frames) { waitFrames_ = frames; }

void AutoplayBot::Pause(int frames) {
    for (int i = 0; i < frames; ++i) gesture_.emplace_back();
}

void AutoplayBot::Think() { Wait(std::uniform_int_distribution<int>(3, 12)(rng_)); }

void AutoplayBot::TapButton(GameObject* button) {
    // A button that is null, hidden or disabled is no error: the turn passes and the next one
    // looks again, as it does when no screen point is found.
    if (!Tappable(button)) return Wait(5);
    const auto at = ScreenPoint::Of(*button);
    if (!at) return Wait(5);
    Tap(*at);
    // A panel's button starts a step that takes a few frames; a player does not tap twice.
    Wait(std::uniform_int_distribution<int>(20, 40)(rng_));
}

void AutoplayBot::Tap(Vector2 at) {
    // The point is captured by value, because the steps run in later frames, after this call has
    // returned.
    gesture_.push_back([at] { Input::PointerDown(kFinger, at); });
    gesture_.push_back([at] { Input::PointerUp(kFinger, at); });
}

void AutoplayBot::DragStraight(Vector2 from, Vector2 to) {
    gesture_.push_back([from] { Input::PointerDown(kFinger, from); });
    // Twelve even moves: from x 100 to x 340 each is 20 wide, the sixth is at 220 and the last
    // lies on the target before the release.
    for (int i = 1; i <= 3 * kDragStepsPerLeg; ++i) {
        const Vector2 p = from + (to - from) * (static_cast<float>(i) / (3 * kDragStepsPerLeg));
        gesture_.push_back([p] { Input::PointerMove(kFinger, p); });
    }
    gesture_.push_back([to] { Input::PointerUp(kFinger, to); });
}

void AutoplayBot::Drag(const std::vector<Vector3>& corners) {
    // There must be at least one corner; a single one gives a press and a release without moves.
    // World points become screen points here, at planning, so a camera that moves during the drag
    // is not followed.
    const Vector2 start = ToScreen(corners.front());
    gesture_.push_back([start] { Input::PointerDown(kFinger, start); });
    for (std::size_t leg = 0; leg + 1 < corners.size(); ++leg)
        for (int i = 1; i <= kDragStepsPerLeg; ++i) {
            // t takes 0.25, 0.5, 0.75 and 1, so the pointer stops exactly on each corner before it
            // turns into the next leg.
            const float t = static_cast<float>(i) / kDragStepsPerLeg;
            const Vector2 p = ToScreen(Vector3::Lerp(corners[leg], corners[leg + 1], t));
            gesture_.push_back([p] { Input::PointerMove(kFinger, p); });
        }
    const Vector2 end = ToScreen(corners.back());
    gesture_.push_back([end] { Input::PointerUp(kFinger, end); });
}

}  // namespace smile
