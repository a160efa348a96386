#pragma once
// Holder of the meta-game branch. Nothing sets it yet, so the meta-game stays closed (0).
#include <string>

#include "platform/core/behaviour.h"

namespace smile {
using namespace engine;

class MainGameMetaController;

class HasMeta : public ComponentOf<HasMeta, Behaviour> {
public:
    ENGINE_COMPONENT(HasMeta)

    ObjectRef<MainGameMetaController> mainGameMetaController;
    std::string abTestName = "Control";
    int abDefaultBranch = 1;
    int _setMeta = 0;

    int SetMeta() const { return _setMeta; }
};

}  // namespace smile
