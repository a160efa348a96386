#pragma once
// How the simulated ad networks behave (--ads):
//   Demo:    visible ads: an interstitial card that can be closed after 3 s, a rewarded
//            video that pays after 5 s (closing it earlier pays nothing), a banner strip.
//   Instant: everything loads and plays out over the next frames with nothing to press.
//   NoFill:  nothing ever loads; every show fails with AdError::NoFill.
#include <optional>
#include <string>

namespace engine {

enum class AdMode { Demo, Instant, NoFill };

inline std::optional<AdMode> ParseAdMode(const std::string& text) {
    if (text == "demo") return AdMode::Demo;
    if (text == "instant") return AdMode::Instant;
    if (text == "nofill") return AdMode::NoFill;
    return std::nullopt;
}

inline const char* AdModeName(AdMode mode) {
    switch (mode) {
        case AdMode::Demo: return "demo";
        case AdMode::Instant: return "instant";
        case AdMode::NoFill: return "nofill";
    }
    return "?";
}

}  // namespace engine
