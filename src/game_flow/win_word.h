#pragma once
// The word under the win badge: another cheer each time the badge comes, never the same
// one twice in a row.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"

namespace smile {
using namespace engine;

class WinWord : public ComponentOf<WinWord, Behaviour> {
public:
    ENGINE_COMPONENT(WinWord)

    std::vector<std::string> words{"EXCELLENT!", "GREAT!", "AWESOME!", "PERFECT!", "BRILLIANT!",
                                   "WELL DONE!", "SUPER!", "AMAZING!", "FANTASTIC!", "GENIUS!"};

    void OnEnable() override;

private:
    int last_ = -1;
};

}  // namespace smile
