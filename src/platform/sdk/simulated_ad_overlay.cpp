/*
 * Draws the simulated SDKs' state as a tree of UI nodes and passes button presses back to them.
 * Sync decides whether the overlay is needed, Build creates the whole tree at once, and Refresh
 * then only switches parts on or off and updates their texts and progress bar. No ad state is kept
 * here: it is read again from the SDKs on each Sync, so the drawing cannot drift from them.
 */
#include "platform/sdk/simulated_ad_overlay.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/text.h"
#include "platform/sdk/sdks.h"
#include "platform/sdk/simulated_mediation_sdk.h"
#include "platform/sdk/simulated_publisher_sdk.h"

namespace engine {
namespace {

// The one overlay, shared by the Sync calls; when this reference is empty, Sync may build a new
// one.
ObjectRef<SimulatedAdOverlay> g_overlay;

constexpr int kSortingOrder = 1000;  // above every canvas of the game
constexpr Color kInk{0.13f, 0.13f, 0.18f, 1};
constexpr Color kDim{0, 0, 0, 0.82f};

// With equal anchors sizeDelta is the node's size; with spread anchors it is added to the span
// between them. The banner's anchors {0, 0} to {1, 0} with {0, 150} therefore give a strip of full
// width, 150 units high.
GameObject* Node(const char* name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                 Vector2 sizeDelta, Vector2 pos = {}) {
    GameObject* g = GameObject::Create(name, parent);
    auto* rt = g->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->sizeDelta = sizeDelta;
    rt->SetAnchoredPosition(pos);
    return g;
}

GameObject* FullScreen(const char* name, GameObject* parent, Color color) {
    GameObject* g = Node(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {});
    g->AddComponent<Image>()->color = color;  // catches every press meant for the game below
    return g;
}

// Needs a node that already has its RectTransform and final size, as Node returns it, because the
// sprite is shaped from that size here and not again later. A radius of 0.5 on the square close
// button makes it a circle.
Image* Panel(GameObject* g, Color color, float radius = 0.15f) {
    auto* image = g->AddComponent<Image>();
    // The sprite takes the rect's proportions, so its corners stay round.
    image->sprite = Sprite::Shape(ShapeKind::RoundedRect, g->GetComponent<RectTransform>()->size(), radius);
    image->color = color;
    return image;
}

Text* Label(const char* name, GameObject* parent, const std::string& text, int size, Color color, Vector2 box,
            Vector2 pos = {}) {
    GameObject* g = Node(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, box, pos);
    auto* t = g->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    // Lets a press on the words reach the button or panel behind them.
    t->raycastTarget = false;
    return t;
}

void SetText(Text* t, const std::string& s) {
    if (t && t->text != s) t->SetText(s);  // unchanged text keeps its texture
}

// A round close button in the top-right corner of `parent`.
GameObject* CloseButton(GameObject* parent) {
    GameObject* g = Node("closeButton", parent, {1, 1}, {1, 1}, {1, 1}, {150, 150}, {-40, -40});
    Panel(g, Color(1, 1, 1, 0.95f), 0.5f);
    // Looks the SDK up at the time of the press instead of capturing a pointer, since UseSimulated
    // or UseScripted may have replaced it after the button was built. The other buttons do the
    // same.
    g->AddComponent<Button>()->onClick.Add({g, "CloseAd"}, [] {
        if (auto* ads = Sdks::SimulatedAds()) ads->CloseAd();
    });
    Label("label", g, "✖️", 64, kInk, {150, 150});
    return g;
}

// Called for each part on every refresh, so it touches only a node whose state differs, and skips
// an empty reference.
void Show(const ObjectRef<GameObject>& g, bool shown) {
    if (GameObject* o = g.get(); o && o->activeSelf() != shown) o->SetActive(shown);
}

}  // namespace

void SimulatedAdOverlay::Sync() {
    SimulatedMediationSdk* ads = Sdks::SimulatedAds();
    SimulatedPublisherSdk* publisher = Sdks::SimulatedPublisher();
    // Both are null while scripted SDKs serve. An overlay built earlier is hidden, not destroyed,
    // and SetActive(true) below brings it back when simulated ones return.
    if (!ads || !publisher) {
        if (SimulatedAdOverlay* o = g_overlay.get()) o->gameObject()->SetActive(false);
        return;
    }
    // Wanted matters only until the overlay exists. After that Refresh must run even with nothing
    // to show, because it is what hides the parts.
    if (!g_overlay && !Wanted(*ads, *publisher)) return;
    if (!g_overlay) g_overlay = Build();
    g_overlay->gameObject()->SetActive(true);
    g_overlay->Refresh(*ads, *publisher);
}

// Must cover everything Refresh can show: a part missing here would stay invisible until something
// else caused the overlay to be built. Ad screens count in demo mode only, so in another mode an
// open ad alone builds nothing.
bool SimulatedAdOverlay::Wanted(const SimulatedMediationSdk& ads, const SimulatedPublisherSdk& publisher) {
    return ads.bannerVisible() || publisher.crossPromoVisible() || !publisher.notice().empty() ||
           (ads.mode() == AdMode::Demo && ads.screen() != SimulatedMediationSdk::Screen::None);
}

// Call only while simulated SDKs serve, as Sync has checked: the last step dereferences both.
SimulatedAdOverlay* SimulatedAdOverlay::Build() {
    GameObject* root = GameObject::Create("SimulatedAds");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = kSortingOrder;
    // The whole reference stays on screen: the banner keeps its 150 units at the bottom in a
    // window of any shape, and the cards stay whole in a landscape one.
    canvas->screenMatchMode = Canvas::ScreenMatchMode::Expand;
    auto* o = root->AddComponent<SimulatedAdOverlay>();

    GameObject* banner = Node("banner", root, {0, 0}, {1, 0}, {0.5f, 0}, {0, 150});
    // Light and quiet, as a real banner at rest: the game stays what the eye goes to.
    banner->AddComponent<Image>()->color = Color::FromBytes(234, 234, 240);
    Label("label", banner, "AD · simulated banner", 44, Color::FromBytes(140, 140, 150), {1000, 150});
    // Only the parts that a refresh changes are kept in members; fixed labels and panels live in
    // the tree alone.
    o->banner_ = banner;

    // In the bottom-left corner, between the banner and the panels' lowest buttons.
    GameObject* promo = Node("crossPromo", root, {0, 0}, {0, 0}, {0, 0}, {200, 200}, {24, 170});
    Panel(promo, Color::white(), 0.2f);
    promo->AddComponent<Button>()->onClick.Add({promo, "OpenCrossPromo"}, [] {
        if (auto* publisher = Sdks::SimulatedPublisher()) publisher->OpenCrossPromo();
    });
    Label("label", promo, "🎮\nMore games", 36, kInk, {180, 180});
    o->crossPromo_ = promo;

    GameObject* notice = Node("notice", root, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {960, 170}, {0, -60});
    // The notice is only information, so presses pass through it to whatever lies below.
    Panel(notice, Color(0.1f, 0.1f, 0.14f, 0.92f), 0.3f)->raycastTarget = false;
    o->noticeText_ = Label("text", notice, "", 42, Color::white(), {900, 150});
    o->notice_ = notice;

    GameObject* inter = FullScreen("interstitial", root, kDim);
    GameObject* card = Node("card", inter, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 1300});
    Panel(card, Color::FromBytes(255, 214, 102), 0.08f);
    Label("title", card, "Interstitial ad", 90, kInk, {820, 160}, {0, 300});
    Label("subtitle", card, "simulated: no real ad network", 44, kInk, {820, 100}, {0, 160});
    // A picture fills the card's middle, as a real ad's would.
    Label("picture", card, "📺", 240, kInk, {400, 300}, {0, -40});
    GameObject* tag = Node("tag", card, {0, 1}, {0, 1}, {0, 1}, {120, 70}, {40, -40});
    Panel(tag, kInk, 0.4f)->raycastTarget = false;
    Label("label", tag, "AD", 40, Color::white(), {120, 70});
    // Starts empty; RefreshInterstitial writes the seconds.
    o->countdownText_ = Label("countdown", card, "", 64, kInk, {820, 120}, {0, -300});
    // Only the call to action counts as a click on the ad.
    GameObject* cta = Node("callToAction", card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {560, 150}, {0, -480});
    Panel(cta, Color::FromBytes(23, 195, 51), 0.5f);
    cta->AddComponent<Button>()->onClick.Add({cta, "ClickAd"}, [] {
        if (auto* ads = Sdks::SimulatedAds()) ads->ClickAd();
    });
    Label("label", cta, "INSTALL", 60, Color::white(), {500, 140});
    // Kept in a member because it stays hidden until the countdown ends. The video's close button
    // below needs none: it shows and hides with its parent.
    o->interstitialClose_ = CloseButton(inter);
    o->interstitial_ = inter;

    GameObject* video = FullScreen("rewardedVideo", root, Color(0.05f, 0.05f, 0.08f, 0.96f));
    Label("title", video, "▶ Rewarded video", 90, Color::white(), {900, 160}, {0, 250});
    GameObject* track = Node("progress", video, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 40});
    Panel(track, Color(1, 1, 1, 0.2f), 0.5f);
    // Stretched over the whole track; the visible share comes from the fill amount that
    // RefreshVideo sets, not from the node's width.
    GameObject* fill = Node("fill", track, {0, 0}, {1, 1}, {0.5f, 0.5f}, {});
    Image* bar = Panel(fill, Color::FromBytes(120, 220, 120), 0.5f);
    bar->filled = true;
    o->videoProgress_ = bar;
    o->videoText_ = Label("status", video, "", 56, Color::white(), {900, 120}, {0, -120});
    CloseButton(video);
    o->video_ = video;

    // Brings the new tree into line with the current state, so parts that are not wanted are
    // already hidden when Build returns.
    o->Refresh(*Sdks::SimulatedAds(), *Sdks::SimulatedPublisher());
    return o;
}

void SimulatedAdOverlay::Refresh(const SimulatedMediationSdk& ads, const SimulatedPublisherSdk& publisher) {
    Show(banner_, ads.bannerVisible());
    Show(crossPromo_, publisher.crossPromoVisible());
    const std::string notice = publisher.notice();
    Show(notice_, !notice.empty());
    // An empty notice leaves the old text in the hidden box, which avoids a pointless text change.
    if (!notice.empty()) SetText(noticeText_, notice);
    const bool demo = ads.mode() == AdMode::Demo;
    // The screen holds one value at a time, so at most one of the two ads is shown; outside demo
    // mode both are hidden.
    RefreshInterstitial(ads, demo && ads.screen() == SimulatedMediationSdk::Screen::Interstitial);
    RefreshVideo(ads, demo && ads.screen() == SimulatedMediationSdk::Screen::RewardedVideo);
}

void SimulatedAdOverlay::RefreshInterstitial(const SimulatedMediationSdk& ads, bool shown) {
    Show(interstitial_, shown);
    if (!shown) return;
    // Rounds up, so the count reaches 0 only at the end: 4.5 seconds read as 5 and 0.4 as 1, with
    // the close button hidden. At 0 the result is 0, the text empties and the button appears.
    const int left = static_cast<int>(std::ceil(ads.secondsLeft() - 0.01f));  // 2.00001 reads as 2
    SetText(countdownText_, left > 0 ? "Close in " + std::to_string(left) : "");
    Show(interstitialClose_, left == 0);
}

void SimulatedAdOverlay::RefreshVideo(const SimulatedMediationSdk& ads, bool shown) {
    Show(video_, shown);
    if (!shown) return;
    const float left = ads.secondsLeft();
    // The bar shows the watched share: 0 with the full length left, 0.5 at half, 1 at the end.
    if (Image* bar = videoProgress_.get()) bar->SetFillAmount(1 - left / SimulatedMediationSdk::RewardedVideoLength);
    // The text follows rewardEarned, not the clock. Until then the seconds round up as in the
    // interstitial: 3.2 left reads "Reward in 4 s".
    SetText(videoText_, ads.rewardEarned() ? "Reward earned ✅"
                                           : "Reward in " + std::to_string(static_cast<int>(std::ceil(left - 0.01f))) + " s");
}

}  // namespace engine
