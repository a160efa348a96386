#pragma once
// How the autoplay bot uses the skin shop: every few wins it opens the shop between moves,
// looks at one tab, presses one item there (choosing it, buying it when the stars suffice,
// or asking for its video) and closes the shop again.
#include <random>

#include "platform/core/game_object.h"

namespace smile {

class Shop;

class ShopVisitor {
public:
    bool WantsVisit(int wins) const { return wins >= winsAtLeave_ + kWinsBetweenVisits; }
    // The next button to press in the open shop: a tab, then an item, then the close button.
    engine::GameObject* Next(const Shop& shop, std::mt19937& rng);
    // Whether the last press closed the shop.
    bool Leaving() const { return step_ == 0; }
    void Left(int wins) { winsAtLeave_ = wins; }

private:
    static constexpr int kWinsBetweenVisits = 3;
    int winsAtLeave_ = 0;
    int step_ = 0;
    int tab_ = 0;
};

}  // namespace smile
