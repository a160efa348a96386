/*
 * Picks the autoplay bot's moves on the merge board: it reads the live objects and returns taps or
 * drags in screen points, leaving the input itself to the caller. Next tries the panels first,
 * then the cells, then a throw, a merge and a spawn, and gives back one move per call, so the
 * board is read afresh each time. WantsVisit, Left and WaitForCharge share the counters of a
 * visit: Left has to be called on closing the board, or the next visit is judged against an old
 * inventory and gets no wait.
 */
#include "app/meta_board_player.h"

#include <algorithm>
#include <map>
#include <vector>

#include "app/screen_point.h"
#include "meta_game/activator_meta.h"
#include "meta_game/best_emoji_rewarded_button.h"
#include "meta_game/level_up_controller.h"
#include "meta_game/main_game_meta_controller.h"
#include "meta_game/merge_controller.h"
#include "meta_game/meta_game_manager.h"
#include "meta_game/particles_manager.h"
#include "meta_game/prize_offer_panel.h"
#include "meta_game/rewarded_request.h"
#include "meta_game/single_chest.h"
#include "meta_game/single_cup.h"
#include "meta_game/single_dragable_object.h"
#include "meta_game/single_place.h"
#include "meta_game/spawn_controller.h"
#include "meta_game/spin_wheel.h"
#include "meta_game/ui_controller.h"
#include "ads/video_script.h"
#include "platform/core/log.h"
#include "platform/render/ui/button.h"
#include "platform/core/join_text.h"

namespace smile {

using namespace engine;
using namespace ZindleMetaGame;

namespace {

// Rolled on each call of Next that reaches the throw step with an emoji on the board, so about one
// such call in twenty throws, not one visit in twenty.
constexpr double kThrowChance = 0.05;
constexpr double kDoubleChance = 0.3;
constexpr double kWheelDoubleChance = 0.5, kSecondChanceSpin = 0.7, kBestEmojiChance = 0.05;
// Checked against chargeWaits_, which goes back to zero in Left.
constexpr int kChargeWaitsPerVisit = 1;

bool Shown(const GameObject* g) { return g && g->activeInHierarchy(); }

// A tap is a move whose two ends are the same point; an object without a screen point gives no
// move.
std::optional<ILevelPlayer::Move> TapOn(const GameObject& g) {
    const auto at = ScreenPoint::Of(g);
    if (!at) return std::nullopt;
    return ILevelPlayer::Move{false, *at, *at};
}

// Looks for T on the piece's own object, so null means either an empty cell or a piece of another
// kind.
template <class T>
T* PieceAs(const SinglePlace& cell) {
    const SingleDragableObject* piece = cell.GetCurentObject();
    return piece ? piece->gameObject()->GetComponent<T>() : nullptr;
}

std::optional<ILevelPlayer::Move> DragBetween(const GameObject& from, const GameObject& to) {
    const auto a = ScreenPoint::Of(from), b = ScreenPoint::Of(to);
    if (!a || !b) return std::nullopt;
    return ILevelPlayer::Move{true, *a, *b};
}

// A piece to the trash slot or into the garbage can, picked at random.
std::optional<ILevelPlayer::Move> ThrowAway(const SpawnController& spawn, const SinglePlace& cell, std::mt19937& rng) {
    // Both bins are found by name beside the board root, under its parent. The cell must hold a
    // piece, which Next ensures by passing only cells it has just checked.
    const GameObject* root = spawn.boardRoot ? spawn.boardRoot->parent() : nullptr;
    if (!root) return std::nullopt;
    const GameObject* bin = root->FindChild(std::bernoulli_distribution(0.5)(rng) ? "trashcan" : "garbageCan");
    if (!bin) return std::nullopt;
    Log::Info(JoinText("autoplay: meta throws away a level ", std::to_string(cell.GetCurentObject()->EmojiLevel)));
    return DragBetween(*cell.gameObject(), *bin);
}

}  // namespace

// Strictly more than at the last leave: after leaving with 12 the bot stays away at 12 and goes at
// 13. The count starts at 0, so the first visit needs at least one ball.
bool MetaBoardPlayer::WantsVisit(const MainGameMetaController& meta) const {
    const GameObject* entry = meta.button.get();
    const auto* button = entry ? entry->GetComponent<Button>() : nullptr;
    return entry && entry->activeInHierarchy() && button && button->IsInteractable() &&
           meta.GetCollectedBallsAmount() > inventoryAtLeave_;
}

// Starts the next visit's bookkeeping: the inventory to outgrow and a fresh allowance of clock
// waits.
void MetaBoardPlayer::Left(const MainGameMetaController& meta) {
    inventoryAtLeave_ = meta.GetCollectedBallsAmount();
    chargeWaits_ = 0;
}

bool MetaBoardPlayer::Busy(const ActivatorMeta& activator) {
    if (activator.mergeController && activator.mergeController->IsMerging()) return true;
    const UIController* ui = activator.uiController.get();
    if (ui && ui->spinWheel && ui->spinWheel->IsBusy()) return true;
    // The bar runs on to a level gained: its wheel is worth the wait.
    const LevelUpController* levelUp = activator.levelUpController.get();
    // A pending level stops counting as busy once its wheel is shown; otherwise the bot would keep
    // waiting in front of a wheel that needs its tap.
    if (levelUp && levelUp->LevelUpPending() && !(ui && ui->IsShownWheel())) return true;
    if (const auto* particles = ParticlesManager::Current(); particles && particles->FlyingCount() > 0) return true;
    const SpawnController* spawn = activator.spawnController.get();
    if (!spawn || !spawn->ParentTransform) return false;
    for (const SingleDragableObject* piece : spawn->ParentTransform->GetComponentsInChildren<SingleDragableObject>()) {
        const auto* chest = piece->gameObject()->GetComponent<SingleChest>();
        const auto* cup = piece->gameObject()->GetComponent<SingleCup>();
        // A cup counts as busy while this named call is still scheduled on it, so the string has
        // to match the name the cup invokes.
        if ((chest && chest->IsOpening()) || (cup && cup->IsInvoking("MakeUnCharagePopEffect"))) return true;
    }
    return false;
}

// The income is collected; the wheel's panels are played; a chest reward is taken, or doubled
// for a video when one plays.
std::optional<ILevelPlayer::Move> MetaBoardPlayer::PanelTap(const ActivatorMeta& activator, std::mt19937& rng) {
    const UIController* ui = activator.uiController.get();
    if (!ui) return std::nullopt;
    if (Shown(ui->OfflineMetaIncomeAnimator.get()) && ui->OfflineMetaInvomeGetButton) {
        Log::Info(JoinText("autoplay: meta collects ", ui->OfflineMetaIncomeText ? ui->OfflineMetaIncomeText->text : "", " stars"));
        return TapOn(*ui->OfflineMetaInvomeGetButton->gameObject());
    }
    if (auto tap = WheelTap(*ui, ui->gameObject()->GetComponent<BestEmojiRewardedButton>(), rng)) return tap;
    const PrizeOfferPanel* chest = ui->_chestOffer.get();
    if (!chest || !chest->IsShown()) {
        // With the panel gone the flag is cleared, so the next chest reward gets a roll of its
        // own.
        askedDouble_ = false;
        return std::nullopt;
    }
    const Button* twice = chest->_doubleOfferAcceptButton.get();
    // One roll per panel. The flag is set whichever way it falls, since rolling again on each call
    // would raise 0.3 to about 0.66 over three calls (1 - 0.7 * 0.7 * 0.7). If the panel is still
    // open after a double was asked for, the next call takes the plain reward.
    if (!askedDouble_ && twice && twice->IsInteractable() && std::bernoulli_distribution(kDoubleChance)(rng)) {
        askedDouble_ = true;
        Log::Info("autoplay: meta doubles a chest reward");
        return TapOn(*twice->gameObject());
    }
    askedDouble_ = true;
    if (!chest->_offerAcceptButton) return std::nullopt;
    Log::Info("autoplay: meta takes a chest reward");
    return TapOn(*chest->_offerAcceptButton->gameObject());
}

// The wheel is spun (its second chance when a video is ready, mostly), its prize taken or
// doubled, and now and then the best emoji's video asked for.
std::optional<ILevelPlayer::Move> MetaBoardPlayer::WheelTap(const UIController& ui, const BestEmojiRewardedButton* best,
                                                           std::mt19937& rng) {
    auto chance = [&rng](double p) { return std::bernoulli_distribution(p)(rng); };
    if (const PrizeOfferPanel* offer = ui._offer.get(); offer && offer->IsShown()) {
        const Button* twice = offer->_doubleOfferAcceptButton.get();
        const bool doubled = twice && twice->interactable && chance(kWheelDoubleChance);
        Log::Info(doubled ? "autoplay: meta doubles the prize" : "autoplay: meta takes the prize");
        return TapOn(*(doubled ? twice->gameObject() : offer->_offerAcceptButton->gameObject()));
    }
    if (Shown(ui._offerAnimatorNewSkin.get()) && ui._offerAcceptButtonNewSkin) {
        Log::Info("autoplay: meta takes the skin");
        return TapOn(*ui._offerAcceptButtonNewSkin->gameObject());
    }
    if (Shown(ui.LuckWheelAnimator.get())) {
        // A spin for which SpinRewarded holds is taken without a roll; otherwise it needs an
        // available video and the 0.7 chance, and failing either the bot taps the button that
        // leaves the wheel.
        const bool spin = ui.SpinRewarded() || (RewardedAvailable() && chance(kSecondChanceSpin));
        Log::Info(spin ? "autoplay: meta spins the wheel" : "autoplay: meta leaves the wheel");
        return TapOn(*(spin ? ui.spinWheel->buttonSpin->gameObject() : ui.NoSpinButton->gameObject()));
    }
    // Reached only while no prize, skin or wheel is shown. A failed roll returns nothing, which
    // lets PanelTap go on to the chest offer.
    if (best && best->IsShown() && best->RewardedButton && best->RewardedButton->interactable && chance(kBestEmojiChance)) {
        Log::Info("autoplay: meta asks for the best emoji");
        return TapOn(*best->RewardedButton->gameObject());
    }
    return std::nullopt;
}

bool MetaBoardPlayer::WaitForCharge(const ActivatorMeta& activator) {
    const SpawnController* spawn = activator.spawnController.get();
    const MetaGameManager* manager = MetaGameManager::Current();
    if (!advanceClock_ || chargeWaits_ >= kChargeWaitsPerVisit || !spawn || !manager) return false;
    // The clock is moved only when a whole cup's worth of chests fits: with 3 chests per cup, two
    // free cells are not enough.
    if (static_cast<int>(spawn->GetFreePlacesList(manager->_chestsPerCupAmount).size()) < manager->_chestsPerCupAmount)
        return false;
    for (const auto& ref : spawn->AllPlaces()) {
        const SingleCup* cup = ref ? PieceAs<SingleCup>(*ref) : nullptr;
        if (!cup || cup->IsCharged()) continue;
        // One second past the end of the charge, so rounding cannot leave the cup just short: a
        // 600 s charge with 450 s elapsed waits 151 s.
        const double wait = cup->_chargeTime - cup->ElapsedSeconds() + 1;
        // A refused clock move does not use up the visit's wait, as the counter rises only after
        // success.
        if (!advanceClock_(wait)) return false;
        ++chargeWaits_;
        Log::Info(JoinText("autoplay: meta waits ", std::to_string(static_cast<int>(wait)), " s for a cup"));
        return true;
    }
    return false;
}

std::optional<ILevelPlayer::Move> MetaBoardPlayer::Next(const ActivatorMeta& activator, std::mt19937& rng) {
    if (auto tap = PanelTap(activator, rng)) return tap;
    const SpawnController* spawn = activator.spawnController.get();
    if (!spawn) return std::nullopt;
    // A single free cell is enough here; it decides both whether a charged cup may be pressed and
    // whether the board counts as full.
    const bool room = !spawn->GetFreePlacesList(1).empty();
    // Pieces of one kind and level that can merge, by kind and level.
    std::map<std::pair<DragAbleType, int>, std::vector<const SinglePlace*>> byLevel;
    // Only emojis are gathered for throwing, while byLevel takes other mergeable kinds too. Its
    // key includes the kind, so a chest and an emoji of equal level never form a pair.
    std::vector<const SinglePlace*> busy;
    for (const auto& ref : spawn->AllPlaces()) {
        const SinglePlace* cell = ref.get();
        const SingleDragableObject* piece = cell ? cell->GetCurentObject() : nullptr;
        if (!cell || !cell->IsBusy() || !piece || piece->IsMerging()) continue;
        if (const auto* cup = PieceAs<SingleCup>(*cell)) {
            if (cup->IsCharged() && room) {
                Log::Info("autoplay: meta presses a charged cup");
                return TapOn(*cell->gameObject());
            }
            continue;  // a cup is never thrown away or merged
        }
        if (const auto* chest = PieceAs<SingleChest>(*cell); chest && chest->_isMax) {
            Log::Info("autoplay: meta opens a top chest");
            return TapOn(*cell->gameObject());
        }
        if (piece->Type() == DragAbleType::Emoji) busy.push_back(cell);
        // The top level is left out because it has nothing to merge into: with a pack of 10, two
        // pieces of level 9 pair up and two of level 10 do not.
        if (spawn->CanSpawnEmoji(piece->EmojiLevel, piece->Type()) && piece->EmojiLevel < spawn->EmojiPackLength())
            byLevel[{piece->Type(), piece->EmojiLevel}].push_back(cell);
    }
    // One pair per kind and level is enough: of three equal pieces the first two are offered, and
    // the third is seen again on a later call.
    std::vector<std::pair<const SinglePlace*, const SinglePlace*>> pairs;
    for (auto& [level, cells] : byLevel)
        if (cells.size() >= 2) pairs.emplace_back(cells[0], cells[1]);
    const bool full = !room;
    const bool waiting = spawn->GetCollectedEmojiAmount() > 0;
    // A full board with emojis waiting and no pair would be stuck, so a throw is certain there and
    // no chance is rolled. In other cases kThrowChance decides, even when a merge is possible.
    if (!busy.empty() && ((full && waiting && pairs.empty()) || std::bernoulli_distribution(kThrowChance)(rng)))
        return ThrowAway(*spawn, *busy[std::uniform_int_distribution<std::size_t>(0, busy.size() - 1)(rng)], rng);
    if (!pairs.empty()) {
        const auto& [a, b] = pairs[std::uniform_int_distribution<std::size_t>(0, pairs.size() - 1)(rng)];
        return DragBetween(*a->gameObject(), *b->gameObject());
    }
    // Spawning comes last, so merges free cells before new emojis fill them.
    if (waiting && !full && activator.uiController && activator.uiController->spawnButton)
        if (const auto at = ScreenPoint::Of(*activator.uiController->spawnButton->gameObject()))
            return ILevelPlayer::Move{false, *at, *at};
    return std::nullopt;
}

// The waiting count, then one entry per cell, its level or a dot when empty: 3 waiting and cells
// of level 2, empty and level 1 give " meta 32.1". It is meant for comparing, not for parsing.
std::string MetaBoardPlayer::Signature(const ActivatorMeta& activator) {
    std::string s = " meta";
    if (const SpawnController* spawn = activator.spawnController.get()) {
        s += JoinText(" ", std::to_string(spawn->GetCollectedEmojiAmount()));
        for (const auto& cell : spawn->AllPlaces())
            s += cell && cell->IsBusy() && cell->GetCurentObject() ? std::to_string(cell->GetCurentObject()->EmojiLevel) : ".";
    }
    return s;
}

}  // namespace smile
