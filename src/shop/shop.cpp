/*
 * Opens and closes the shop, switches its tabs and takes items from purchase to use.
 * BuyActionElement activates a free or star item at once, but parks an ad item in _elementTemp
 * until the video's reward reaches AddCurrentAdAmount. Both routes clear the item's whole type
 * through NoSelectAction before activating it. Start comes before the first opening, since it
 * records the panel scale that ActivatorShop animates to.
 */
#include "shop/shop.h"

#include <algorithm>

#include "ads/video_script.h"
#include "game_flow/star_count.h"
#include "platform/core/game_object.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/store/player_prefs.h"
#include "platform/time/random.h"
#include "platform/tween/shortcuts.h"

namespace smile {
namespace {
constexpr Color kDimClear{0.25f, 0.24f, 0.24f, 0};
constexpr Color kDim{0.25f, 0.24f, 0.24f, 0.8f};
constexpr float kCloseShownX = -247, kCloseY = 561;

// Just past the screen's left edge: a nearer spot leaves part of the button showing
// over the level once the shop has closed.
float HiddenX(Transform* close) {
    // Local x counts from the parent's centre: a parent 1080 wide and a centred button 100 wide
    // give -590, which puts the button's right edge at -540, the parent's left edge.
    const float screen = close->parent()->gameObject()->GetComponent<RectTransform>()->size().x;
    return -(screen + close->gameObject()->GetComponent<RectTransform>()->size().x) / 2;
}
}  // namespace

void Shop::Start() {
    if (VideoScript::_instance) VideoScript::_instance->Shop = this;
    // Every page shown once, so each item loads its saved state and the ones in use apply.
    background->gameObject()->SetActive(true);
    for (auto& page : panels) page->gameObject()->SetActive(true);
    for (std::size_t i = 1; i < panels.size(); ++i) panels[i]->gameObject()->SetActive(false);
    // Has to follow the page pass above, since HasItemInUse reads the state the items loaded
    // there.
    AutoPickTemporary();
    background->gameObject()->SetActive(false);
    _panelStartScale = Panel->localScale();
}

void Shop::ActivatorShop(bool isActivate) {
    Transform* close = buttonClose->transform();
    if (isActivate) {
        background->gameObject()->SetActive(true);
        background->color = Color::clear();
        DOColor(*background, kDim, 0.5f);
        Panel->SetLocalScale(Vector3::zero());
        // Overshoots, then settles: a start scale of 1 grows from 0 to 1.2 in 0.3 s and drops back
        // to 1 in 0.2 s.
        const Vector3 over = _panelStartScale + Vector3{0.2f, 0.2f, 0.2f};
        Panel->DOScale(over, 0.3f).OnComplete(this, [this] { Panel->DOScale(_panelStartScale, 0.2f); });
        close->SetLocalPosition({HiddenX(close), kCloseY, 0});
        close->DOLocalMoveX(kCloseShownX, 0.3f);
        return;
    }
    // The panel sits inside the background, so switching that off waits for the fade; the 0.3 s
    // shrink is over by then and the scale can be restored.
    DOColor(*background, kDimClear, 0.5f).OnComplete(this, [this] {
        background->gameObject()->SetActive(false);
        Panel->SetLocalScale(_panelStartScale);
    });
    Panel->DOScale(Vector3::zero(), 0.3f);
    close->DOLocalMoveX(HiddenX(close), 0.3f);
}

void Shop::SwitchPanel(int num) {
    for (std::size_t i = 0; i < panels.size(); ++i) {
        GameObject* page = panels[i]->gameObject();
        const bool shown = static_cast<int>(i) == num;
        if (page->activeSelf() != shown) page->SetActive(shown);
    }
}

void Shop::BuyActionElement(Element* element) {
    const auto it = std::find_if(elements.begin(), elements.end(), [element](const auto& e) { return e.get() == element; });
    if (it == elements.end()) return;
    Element& item = **it;
    switch (item.typeBuy) {
        case Element::OfferTypeBuy::Ad:
            // Set before the video is requested, because the reward arrives without naming an
            // item.
            _elementTemp = &item;
            if (VideoScript* ad = VideoScript::_instance.get()) {
                ad->revardType = 9;
                // A video restarts the interstitial pacing as any other rewarded does.
                ad->lastInterstitial = ad->lastInterstitialTouch = VideoScript::GetTimestamp();
                ad->ShowRewarded();
            }
            return;
        case Element::OfferTypeBuy::Star: {
            StarCount* wallet = StarCount::_instance();
            if (!wallet || wallet->stars() < item.starAmount) return;
            wallet->DelStars(item.starAmount);
            break;
        }
        case Element::OfferTypeBuy::Free: break;
    }
    // Deselecting covers the bought item too, so it has to come before Activate.
    NoSelectAction(item.typeName());
    item.Activate();
}

void Shop::NoSelectAction(const std::string& type) {
    for (auto& e : elements)
        if (e->typeName() == type) e->DeactivateObjSelect();
    PlayerPrefs::DeleteKey("SaveUse" + type);
}

void Shop::AddCurrentAdAmount() {
    if (!_elementTemp) return;
    Element& item = *_elementTemp;
    item.AddCurrentAdAmount(1);
    // With adAmount 2, the first video leaves the count at 1 and the second activates the item.
    if (item.CurrentAdAmount() >= item.adAmount) {
        NoSelectAction(item.typeName());
        item.Activate();
    }
    _elementTemp = nullptr;
}

Element* Shop::RandomElementToWheel() const {
    const auto notOwned = std::count_if(elements.begin(), elements.end(), [](const auto& e) { return !e->IsBuy(); });
    if (elements.empty()) return nullptr;
    // Draws repeat until one hits an unowned item, which this count guarantees exists. With one or
    // two left, the first in list order is returned instead.
    if (notOwned >= 3) {
        for (;;) {
            Element* e = elements[static_cast<std::size_t>(Random::Range(0, static_cast<int>(elements.size())))].get();
            if (!e->IsBuy()) return e;
        }
    }
    for (const auto& e : elements)
        if (!e->IsBuy()) return e.get();
    // With everything owned the first item still comes back; null means an empty list.
    return elements.front().get();
}

bool Shop::HasItemInUse(const std::string& type) const {
    return std::any_of(elements.begin(), elements.end(), [&type](const auto& e) { return e->typeName() == type && e->IsUse(); });
}

void Shop::AutoPickTemporary() {
    // A saved choice no item carries (an edited or stale save) would leave the type with
    // nothing in use: the default steps in then too.
    for (auto& e : autoPickTemporary)
        if (!PlayerPrefs::HasKey("SaveUse" + e->typeName()) || !HasItemInUse(e->typeName())) e->Selected();
}

}  // namespace smile
