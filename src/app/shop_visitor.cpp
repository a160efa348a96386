/*
 * Runs one shop visit at one press per call. step_ goes 0, 1, 2 and back to 0, and tab_ carries
 * the chosen tab from the first press to the second.
 */
#include "app/shop_visitor.h"

#include <string>

#include "platform/core/transform.h"
#include "shop/shop.h"

namespace smile {
using namespace engine;

GameObject* ShopVisitor::Next(const Shop& shop, std::mt19937& rng) {
    GameObject* panel = shop.Panel->gameObject();
    switch (step_) {
        case 0:
            tab_ = std::uniform_int_distribution<int>(0, static_cast<int>(shop.panels.size()) - 1)(rng);
            step_ = 1;
            return panel->FindChild("tab" + std::to_string(tab_));
        case 1: {
            Transform* page = shop.panels[static_cast<std::size_t>(tab_)];
            // The range includes both ends, so the page must have at least one child.
            const int item = std::uniform_int_distribution<int>(0, static_cast<int>(page->childCount()) - 1)(rng);
            step_ = 2;
            return page->GetChild(item)->gameObject();
        }
        default:
            step_ = 0;
            return shop.buttonClose->gameObject();
    }
}

}  // namespace smile
