#pragma once
// The skin shop: a panel with one tab per item type. Items are free, cost stars or take
// rewarded videos; exactly one item of each type is in use.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/transform.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/image.h"
#include "shop/element.h"

namespace smile {
using namespace engine;

class Shop : public ComponentOf<Shop, Behaviour> {
public:
    ENGINE_COMPONENT(Shop)

    ObjectRef<Image> background;  // the dimmer; the panel is inside it
    ObjectRef<Transform> Panel;
    ObjectRef<Button> buttonClose;
    std::vector<ObjectRef<Transform>> panels;  // index = tab
    std::vector<ObjectRef<Element>> elements;
    std::vector<ObjectRef<Element>> autoPickTemporary;  // one free default a type

    void Start() override;
    void ActivatorShop(bool isActivate);
    void SwitchPanel(int num);
    void BuyActionElement(Element* element);
    void NoSelectAction(const std::string& type);
    // The reward of "RV_SHOP": one more video watched towards the item waiting for it.
    void AddCurrentAdAmount();
    // An item the player does not own while there is one, for the meta-game's wheel.
    Element* RandomElementToWheel() const;
    void AutoPickTemporary();

private:
    bool HasItemInUse(const std::string& type) const;

    Vector3 _panelStartScale = Vector3::one();
    ObjectRef<Element> _elementTemp;
};

}  // namespace smile
