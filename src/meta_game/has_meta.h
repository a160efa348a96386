#pragma once
// Holder of the meta-game branch. It stays closed (0) unless a QA branch opens it.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"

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
    void Awake() override;
    // At readiness, before the game start. The remote value is asked for but the meta-game
    // stays closed; only a QA branch opens it.
    void ABStart();
};

}  // namespace smile
