/*
 * Sells stickers one at a time for stars and keeps the page, the saved string and the count of
 * openings in step. Enabling the album reads the save, uncovers what is open and sets the buttons.
 * A press then runs a chain: ClickOpen shows the sleeping sticker, Update waits for a tap or the
 * timeout, ClickToBoom and Open() play the reveal, and Land charges, saves and refreshes the
 * buttons. currentSkin picks both the price and the sticker, so the chain reads it before Land
 * moves it on.
 */
#include "game_flow/albom_script.h"

#include <algorithm>

#include "ads/video_script.h"
#include "game_flow/main_manager.h"
#include "game_flow/shop_script.h"
#include "game_flow/star_count.h"
#include "platform/core/join_text.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/text.h"
#include "platform/services/haptics.h"
#include "platform/store/player_prefs.h"
#include "platform/tween/shortcuts.h"

namespace smile {

namespace {
// Indexed by the number of the opening, not by sticker: the first opening costs 100 and reveals
// sticker 9.
constexpr std::array<int, AlbomScript::kStickers> kCosts{100, 200, 300, 400, 500, 600, 700, 800, 1000, 1200, 1500, 2500};
const std::string kNoneOpen(AlbomScript::kStickers, '0');
const std::string kAllOpen(AlbomScript::kStickers, '1');
constexpr float kParticleSeconds = 4;

std::int64_t Now() { return VideoScript::GetTimestamp(); }

void SetInteractable(GameObject* g, bool on) {
    if (auto* button = g->GetComponent<Button>()) button->interactable = on;
}

bool Interactable(GameObject* g) {
    const auto* button = g->GetComponent<Button>();
    return button && button->interactable;
}

// The stickers the first `opened` openings reveal.
std::string OpenedBy(int opened) {
    // OpenedBy(2) marks stickers 9 and 4 and gives "000010000100". `opened` must lie in
    // 0..kStickers, since it walks `order`.
    std::string s = kNoneOpen;
    for (int n = 0; n < opened; ++n) s[static_cast<std::size_t>(AlbomScript::order[static_cast<std::size_t>(n)])] = '1';
    return s;
}

bool WellFormed(const std::string& s) {
    return s.size() == kNoneOpen.size() && std::all_of(s.begin(), s.end(), [](char c) { return c == '0' || c == '1'; });
}
}  // namespace

ObjectRef<AlbomScript> AlbomScript::_instance;
int AlbomScript::currentSkin = 0;
std::array<int, AlbomScript::kStickers> AlbomScript::costs = kCosts;
const std::array<int, AlbomScript::kStickers> AlbomScript::order{9, 4, 7, 5, 11, 10, 3, 2, 1, 8, 0, 6};

namespace {
// The constant is there for its initialiser, which registers the reset; the prices need it because
// SetCheapStartCosts overwrites the shared table.
[[maybe_unused]] const bool kResetOnLaunch = Statics::OnReset([] {
    AlbomScript::currentSkin = 0;
    AlbomScript::costs = kCosts;
});
}

void AlbomScript::SetCheapStartCosts() {
    costs[0] = 300;
    costs[1] = 310;
    costs[2] = 320;
}

void AlbomScript::Awake() {
    if (!_instance) _instance = this;
}

// The order matters: ReadAlbom fills `free`, which firstTime, Fill and ActiveButtons all read, and
// ActiveButtons also needs firstTime already set.
void AlbomScript::OnEnable() {
    if (ShopScript::_instance) ShopScript::_instance->TurnOff();
    ReadAlbom();
    firstTime = free == kNoneOpen;
    black = MainManager::_instance->doubleblackPanel;
    black->SetActive(true);
    Fill();
    ActiveButtons();
}

// `black` is only assigned in OnEnable, hence the check.
void AlbomScript::OnDisable() {
    if (black) black->SetActive(false);
}

void AlbomScript::ReadAlbom() {
    const bool present = PlayerPrefs::HasKey(kAlbom);
    // No key and no openings is a new album: nothing is logged or written. No key with a positive
    // count goes on as an empty string, fails the check below and is rebuilt from the count.
    if (!present && currentSkin == 0) {
        free = kNoneOpen;
        return;
    }
    // A value of another kind becomes a text that cannot pass WellFormed, so it also ends in the
    // rebuild.
    const std::string saved = !present ? std::string()
                              : PlayerPrefs::KindOf(kAlbom) == "string" ? PlayerPrefs::GetString(kAlbom)
                                                                        : std::string("a number");
    const int opened = static_cast<int>(std::count(saved.begin(), saved.end(), '1'));
    // WellFormed comes first because it limits `opened` to twelve before OpenedBy indexes with it.
    // The comparison then accepts only stickers opened in sequence: a lone "1" for sticker 9
    // passes, a lone "1" for sticker 0 does not, as that one comes eleventh.
    if (WellFormed(saved) && saved == OpenedBy(opened)) {
        free = saved;
        // The page is what was paid for: a stop between its write and the count's keeps it.
        if (opened != currentSkin) {
            Log::Warn(JoinText("save: \"CurrentSkin\" holds ", std::to_string(currentSkin), " while \"ALBOM\" shows ",
                               std::to_string(opened), " stickers; using ", std::to_string(opened)));
            currentSkin = opened;
            kCurrentSkin.Set(currentSkin);
        }
        return;
    }
    free = OpenedBy(currentSkin);
    Log::Warn(JoinText("save: \"ALBOM\" holds \"", saved, "\", not the stickers of ", std::to_string(currentSkin),
                       " openings; using \"", free, "\""));
    PlayerPrefs::SetString(kAlbom, free);
}

Image* AlbomScript::Picture(int k) const { return gameObject()->GetChild(2 * k)->GetComponent<Image>(); }
GameObject* AlbomScript::Cover(int k) const { return gameObject()->GetChild(2 * k + 1); }

void AlbomScript::Fill() {
    int count = 0;
    for (int k = 0; k < kStickers; ++k) {
        if (free[static_cast<std::size_t>(k)] != '1') continue;
        Picture(k)->color = Color::white();
        Cover(k)->SetActive(false);
        ++count;
    }
    Log::Info(JoinText("JJJJJ ", std::to_string(count)));
}

// Runs on enabling, after each landing and after a video's reward, so the buttons follow the
// current star balance.
void AlbomScript::ActiveButtons() {
    // Leaves before the price lookup, which has no entry for a thirteenth opening.
    if (free == kAllOpen) {
        openButton->SetActive(false);
        buttonShow->SetActive(false);
        if (fullAlbom) fullAlbom->SetActive(true);
        return;
    }
    if (currentSkin > kStickers - 1) currentSkin = kCurrentSkin.Get();
    const int price = costs[static_cast<std::size_t>(currentSkin)];
    openButton->GetChild(1)->GetChild(1)->GetComponent<Text>()->SetText(std::to_string(price));
    const bool affordable = kStars.Get() >= price;
    SetInteractable(openButton, affordable);
    // Clearing `jumping` lets the video button's pulse finish its current cycle and then end.
    if (affordable) {
        jumping = false;
        if (firstTime) JumpB(openButton->transform());
    }
    const VideoScript* ad = VideoScript::_instance.get();
    if (!ad || !ad->isRevardedAvailable || firstTime) {
        SetInteractable(buttonShow, false);
        jumping = false;
        return;
    }
    SetInteractable(buttonShow, true);
    // The video button pulses only while the next sticker is too dear, and `jumping` keeps a
    // second chain from starting over a running one.
    if (!jumping && !Interactable(openButton)) {
        jumping = true;
        JumpG(buttonShow->transform());
    }
}

// ---------------------------------------------------------------- opening a sticker

void AlbomScript::ClickOpen() {
    firstTime = false;
    // Until this opening has been paid: a second press must not spend the same stars again.
    SetInteractable(openButton, false);
    blackP2->gameObject()->SetActive(true);
    // Pops from 0.6 to 1.2 and settles at 1. hitTime is set only after these 0.6 seconds, so the
    // press that began the opening cannot also wake the sticker.
    Transform* sleep = stickerSleep->transform();
    sleep->SetLocalScale({0.6f, 0.6f, 1});
    stickerSleep->SetActive(true);
    sleep->DOScale({1.2f, 1.2f, 1}, 0.4f).OnComplete(this, [this] {
        stickerSleep->transform()->DOScale({1, 1, 1}, 0.2f).OnComplete(this, [this] {
            hitTime = true;
            openStickTimeBegin = Now();
        });
    });
}

void AlbomScript::Update() {
    if (!hitTime || !blackP2->gameObject()->activeInHierarchy()) return;
    if (VideoScript* ad = VideoScript::_instance.get()) ad->lastInterstitialTouch = Now();
    // The press has to begin in this frame; a finger held down since earlier does not count.
    const bool tap = (Input::touchCount() == 1 || Input::GetMouseButton(0)) && Input::GetMouseButtonDown(0);
    if (Now() - openStickTimeBegin < kOpenByItselfMillis && !tap) return;
    ClickToBoom();
    // Without this the next frame would start the same opening again.
    hitTime = false;
}

void AlbomScript::ClickToBoom() {
    stickerSleep->SetActive(false);
    stickerHit->SetActive(true);
    Open();
}

void AlbomScript::Open() {
    firstTime = false;
    // With every sticker open, `order` has no entry left to read.
    if (currentSkin == kStickers) return;
    const int k = order[static_cast<std::size_t>(currentSkin)];
    Image* picture = Picture(k);
    tmpSticker->sprite = picture->sprite;
    tmpSticker->color = Color::white();
    // Takes the size of the picture on the page, so that at scale 1 the flying copy matches the
    // place it lands on.
    tmpSticker->gameObject()->GetComponent<RectTransform>()->sizeDelta = picture->gameObject()->GetComponent<RectTransform>()->sizeDelta;
    Transform* t = tmpSticker->transform();
    t->SetLocalScale({2, 2, 1});
    tmpSticker->gameObject()->SetActive(true);
    // Back to the dimness it had, for the next opening.
    const float dimmed = blackP2->color.a;
    DOFade(*blackP2, 0, 0.3f).SetDelay(1.2f).OnComplete(this, [this, dimmed] {
        blackP2->color.a = dimmed;
        blackP2->gameObject()->SetActive(false);
    });
    // Grows from 0.4 to 0.85 s, settles by 0.95 s, then flies from 1.15 to 1.65 s. The dimmer is
    // gone by 1.5 s, so the page is clear before Land runs.
    t->DOScale(3.3f, 0.45f).SetDelay(0.4f).OnComplete(this, [this, k] {
        tmpSticker->transform()->DOScale(3.f, 0.1f).OnComplete(this, [this, k] {
            Transform* flying = tmpSticker->transform();
            flying->DOScale(1.f, 0.5f);
            flying->DOMove(Picture(k)->transform()->position(), 0.5f).SetDelay(0.2f).OnComplete(this, [this, k] { Land(k); });
        });
    });
}

// Stars are taken here, when the sticker arrives, not at the press. The price must be read before
// currentSkin grows, or the next opening's price would be charged.
void AlbomScript::Land(int k) {
    tmpSticker->gameObject()->SetActive(false);
    stickerHit->SetActive(false);
    // The flight moved the shared copy onto the page; the next reveal has to start from the local
    // origin again.
    tmpSticker->transform()->SetLocalPosition({0, 0, 0});
    StarCount::_instance()->DelStars(costs[static_cast<std::size_t>(currentSkin)]);
    // Writes the page first and the count after it, the order that ReadAlbom's repair of the count
    // is built on.
    Open(k);
    currentSkin += 1;
    kCurrentSkin.Set(currentSkin);
    ActiveButtons();
}

void AlbomScript::Open(int x) {
    Image* picture = Picture(x);
    picture->color = Color::white();
    Jump(picture->transform());
    if (particle) {
        GameObject* sparkle = GameObject::Instantiate(*particle, gameObject());
        sparkle->transform()->SetPosition(picture->transform()->position());
        sparkle->SetActive(true);  // plays as it shows
        GameObject::Destroy(sparkle, kParticleSeconds);
    }
    Cover(x)->SetActive(false);
    free[static_cast<std::size_t>(x)] = '1';
    PlayerPrefs::SetString(kAlbom, free);
}

// ---------------------------------------------------------------- video, closing, pulses

void AlbomScript::GetStars() {
    VideoScript* ad = VideoScript::_instance.get();
    if (!ad) return;
    ad->revardType = 5;
    ad->ShowRewarded();
}

// The added stars may now cover the next price, so the buttons are worked out again.
void AlbomScript::GetStarsRevarded() {
    StarCount::_instance()->AddRevard();
    ActiveButtons();
}

void AlbomScript::CloseAlbom() {
    gameObject()->SetActive(false);
    black->SetActive(false);
}

void AlbomScript::Jump(Transform* t) {
    Haptics::LightTap();
    // Held as a reference so that the second half can check that the picture still exists.
    ObjectRef<Transform> target = t;
    t->DOScale({1.15f, 1.15f, 1}, 0.3f).OnComplete(this, [target] {
        if (target) target->DOScale({1, 1, 1}, 0.25f);
    });
}

// Restarts itself every 0.6 s while firstTime holds. The flag is read only at the end of a cycle,
// so the button comes to rest at scale 1; DOKill keeps repeated calls from stacking tweens.
void AlbomScript::JumpB(ObjectRef<Transform> t) {
    t->DOKill();
    t->DOScale({1.1f, 1.1f, 1}, 0.3f).OnComplete(this, [this, t] {
        t->DOScale({1, 1, 1}, 0.3f).OnComplete(this, [this, t] {
            if (firstTime) JumpB(t);
        });
    });
}

// The same loop over 0.8 s, ended by clearing `jumping`.
void AlbomScript::JumpG(ObjectRef<Transform> t) {
    t->DOKill();
    t->DOScale({1.05f, 1.05f, 1}, 0.4f).OnComplete(this, [this, t] {
        t->DOScale({1, 1, 1}, 0.4f).OnComplete(this, [this, t] {
            if (jumping) JumpG(t);
        });
    });
}

}  // namespace smile
