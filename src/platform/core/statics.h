#pragma once
// Program-lifetime statics of the game register a reset here, so a test (or a fresh
// program start) begins as a fresh launch.
#include <functional>
#include <vector>

namespace engine {

class Statics {
public:
    static void Register(std::function<void()> reset) { resets().push_back(std::move(reset)); }
    static void ResetAll() {
        for (auto& r : resets()) r();
    }

    // Declares a static registration: `static const bool reg = Statics::OnReset([]{ x = 0; });`
    static bool OnReset(std::function<void()> reset) {
        Register(std::move(reset));
        return true;
    }

private:
    static std::vector<std::function<void()>>& resets() {
        static std::vector<std::function<void()>> r;
        return r;
    }
};

}  // namespace engine
