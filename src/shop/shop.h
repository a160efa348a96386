#pragma once
// The skin shop. Only the entry the ad front calls so far; the shop comes with its panels.
#include "platform/core/behaviour.h"

namespace smile {
using namespace engine;

class Shop : public ComponentOf<Shop, Behaviour> {
public:
    ENGINE_COMPONENT(Shop)

    // The reward of "RV_SHOP": one more video watched towards the chosen skin.
    void AddCurrentAdAmount() {}
};

}  // namespace smile
