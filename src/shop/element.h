#pragma once
// One item of the skin shop: a pencil, a line material or a background. Owning and using it
// are saved; the subclass applies it through its switch.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object_ref.h"
#include "platform/render/sprite.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/text.h"

namespace smile {
using namespace engine;

class Shop;

class Element : public ComponentOf<Element, Behaviour> {
public:
    ENGINE_COMPONENT(Element)

    enum class OfferType { Pencil = 1, Line = 2, Background = 3 };
    enum class OfferTypeBuy { Free = 1, Star = 2, Ad = 3 };
    // The name the saved keys carry: "Pencil", "Line" or "Background".
    static std::string OfferTypeName(OfferType t);

    OfferType type = OfferType::Pencil;
    OfferTypeBuy typeBuy = OfferTypeBuy::Free;
    Sprite icon;
    // Price indicators; the star and ad texts sit on their indicators.
    ObjectRef<Text> free, star, ad;
    ObjectRef<Image> img, objSelect;
    ObjectRef<Shop> shop;
    int starAmount = 0;
    int adAmount = 1;
    Event<> ActivateAction, DeactivateAction;

    std::string typeName() const { return OfferTypeName(type); }
    void SetElementOfType(int num);
    void Load();
    void Save();
    void Selected();
    void Activate();
    void DeactivateObjSelect();
    void AddCurrentAdAmount(int num);
    int CurrentAdAmount() const { return _currentAdAmount; }
    bool IsBuy() const { return _isBuy; }
    bool IsUse() const { return _isUse; }
    int Number() const { return _number; }

private:
    std::string BuyKey() const;
    std::string UseKey() const;
    void ShowIndicators(bool freeShown, bool starShown, bool adShown);
    void ShowAdText();

    int _currentAdAmount = 0;  // this run only: a restart asks for every video again
    bool _isBuy = false;
    bool _isUse = false;
    int _number = 0;
};

}  // namespace smile
