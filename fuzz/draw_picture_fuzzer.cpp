// Arbitrary bytes as a draw level's SVG picture: the reader either returns a picture of 4 to
// 9 regions, each with a hit outline, or throws a ContentError; anything else is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include <SDL2/SDL_error.h>

#include "content/content_error.h"
#include "content/draw_picture_reader.h"
#include "expect.h"

// SDL keeps its error text in a buffer made at the first error of a thread and never freed;
// made here, before the first input, it is not taken for a leak of the input that was first
// to fail.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SDL_SetError("warm-up");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const auto picture = smile::DrawPictureReader::Parse(text, "pictures/fuzz.svg", "fuzz");
        Expect(picture->regions.size() >= smile::DrawPictureReader::kMinRegions &&
                   picture->regions.size() <= smile::DrawPictureReader::kMaxRegions,
               "an accepted picture has a region count out of range");
        for (const auto& region : picture->regions) Expect(region.outline.size() >= 3, "a region without an outline");
    } catch (const smile::ContentError&) {
    }
    return 0;
}
