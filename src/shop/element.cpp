/*
 * Keeps one shop item's bought and in-use state, mirrors it in PlayerPrefs and shows its price
 * marker. SetElementOfType stores the number that the save keys are built from or compared with,
 * then Load restores the flags and may fire ActivateAction, so handlers must be attached before it
 * runs. Selected hands an unbought item to the shop, which calls Activate once the item is paid
 * for.
 */
#include "shop/element.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/store/player_prefs.h"
#include "shop/shop.h"

namespace smile {

std::string Element::OfferTypeName(OfferType t) {
    switch (t) {
        case OfferType::Pencil: return "Pencil";
        case OfferType::Line: return "Line";
        case OfferType::Background: return "Background";
    }
    return "Pencil";
}

// Buying is saved per item, as in SaveBuyLine2; use is one key per type, as in SaveUseLine,
// holding the number of the item in use.
std::string Element::BuyKey() const { return "SaveBuy" + typeName() + std::to_string(_number); }
std::string Element::UseKey() const { return "SaveUse" + typeName(); }

void Element::ShowIndicators(bool freeShown, bool starShown, bool adShown) {
    if (free) free->gameObject()->SetActive(freeShown);
    if (star) star->transform()->parent()->gameObject()->SetActive(starShown);
    if (ad) ad->transform()->parent()->gameObject()->SetActive(adShown);
}

void Element::ShowAdText() {
    if (ad) ad->SetText(std::to_string(_currentAdAmount) + "/" + std::to_string(adAmount));
}

void Element::SetElementOfType(int num) {
    if (img) img->sprite = icon;
    _number = num;
    ShowIndicators(typeBuy == OfferTypeBuy::Free, typeBuy == OfferTypeBuy::Star, typeBuy == OfferTypeBuy::Ad);
    if (typeBuy == OfferTypeBuy::Ad) ShowAdText();
    if (typeBuy == OfferTypeBuy::Star && star) star->SetText(std::to_string(starAmount));
    Load();
}

void Element::Load() {
    if (PlayerPrefs::HasKey(BuyKey())) {
        ShowIndicators(false, false, false);
        _isBuy = true;
    }
    // A number no item has leaves the type without an item; the shop then picks its default.
    if (PlayerPrefs::GetInt(UseKey(), 0) == _number) {
        if (objSelect) objSelect->gameObject()->SetActive(true);
        ActivateAction.Invoke();
        _isUse = true;
    }
}

void Element::Save() {
    if (_isBuy && !PlayerPrefs::HasKey(BuyKey())) PlayerPrefs::SetInt(BuyKey(), 1);
    // A false flag writes nothing, so DeactivateObjSelect leaves the use key alone;
    // Shop::NoSelectAction deletes it.
    if (_isUse) PlayerPrefs::SetInt(UseKey(), _number);
}

void Element::Selected() {
    if (!_isBuy) {
        if (shop) shop->BuyActionElement(this);
        return;
    }
    // Must precede the activation: it clears the use state of the listed items of this type, this
    // one included, and deletes the key that Save writes again below.
    if (shop) shop->NoSelectAction(typeName());
    if (objSelect) objSelect->gameObject()->SetActive(true);
    ActivateAction.Invoke();
    _isUse = true;
    Save();
}

void Element::Activate() {
    ShowIndicators(false, false, false);
    _isBuy = true;
    if (objSelect) objSelect->gameObject()->SetActive(true);
    ActivateAction.Invoke();
    _isUse = true;
    Save();
}

void Element::DeactivateObjSelect() {
    DeactivateAction.Invoke();
    if (objSelect) objSelect->gameObject()->SetActive(false);
    _isUse = false;
    Save();
}

void Element::AddCurrentAdAmount(int num) {
    _currentAdAmount += num;
    ShowAdText();
}

}  // namespace smile
