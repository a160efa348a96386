#pragma once
// The checks a level designer runs before shipping: everything the game's start refuses (the
// loader's own validation), and what only shows over the whole sequence: a pair met again too
// soon, a level that copies another, the rhythm of the level types (level_rhythm.h), emoji the
// font lacks.
#include <string>
#include <vector>

#include "content/content_loader.h"

namespace smile {

struct ContentCheck {
    // Each "file: JSON path: reason", as the game's start words it.
    std::vector<std::string> errors;
    // The short summary for the designer.
    std::vector<std::string> report;
    bool ok() const { return errors.empty(); }
};

class ContentChecker {
public:
    // A pair may come back only after this many levels of the order of play.
    static constexpr std::size_t kRepeatWindow = 40;

    // Checks levels.json and remote_config.json of `dir`.
    static ContentCheck Check(const std::string& dir, const ContentLoader::HasGlyph& hasGlyph);
};

}  // namespace smile
