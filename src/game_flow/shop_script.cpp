/*
 * Defines the shop's static state and registers a reset that puts both flags back to false;
 * _instance is not part of that reset.
 */
#include "game_flow/shop_script.h"

#include "platform/core/statics.h"

namespace smile {

ObjectRef<ShopScript> ShopScript::_instance;
bool ShopScript::needTutor = false;
bool ShopScript::popUpClosed = false;

namespace {
[[maybe_unused]] const bool kResetOnLaunch = Statics::OnReset([] {
    ShopScript::needTutor = false;
    ShopScript::popUpClosed = false;
});
}

}  // namespace smile
