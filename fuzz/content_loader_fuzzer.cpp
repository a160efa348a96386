// Arbitrary bytes as data/levels.json: the loader either returns levels it checked or
// throws a ContentError; anything else escaping is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/content_error.h"
#include "content/content_loader.h"
#include "expect.h"

namespace {
// Stands in for the emoji font: a "?" marks a glyph it lacks, so both answers occur.
bool HasGlyph(const std::string& emoji) { return emoji.find('?') == std::string::npos; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const smile::LevelLists lists = smile::ContentLoader::ParseLevels(text, "levels.json", HasGlyph);
        for (const char* name : smile::ContentLoader::kLevelListNames)
            Expect(!lists.at(name).empty(), "an accepted level list is empty");
    } catch (const smile::ContentError&) {
    }
    return 0;
}
