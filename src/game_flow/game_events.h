#pragma once
// Raises an event or calls a callback only when someone is listening, so senders never
// have to check for listeners themselves.
#include <functional>
#include <utility>

#include "platform/core/event.h"

namespace smile {
using namespace engine;

class GameEvents {
public:
    template <class... Args, class... Values>
    static void Send(const Event<Args...>& action, Values&&... values) {
        if (!action.empty()) action.Invoke(std::forward<Values>(values)...);
    }
    template <class... Args, class... Values>
    static void Send(const Event<Args...>* action, Values&&... values) {
        if (action) Send(*action, std::forward<Values>(values)...);
    }
    template <class... Args, class... Values>
    static void Send(const std::function<void(Args...)>& action, Values&&... values) {
        if (action) action(std::forward<Values>(values)...);
    }
};

}  // namespace smile
