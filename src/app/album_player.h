#pragma once
// How the autoplay bot uses the sticker album: when the album's icon shows (the next sticker
// is affordable) it opens the album from a plain level, opens every sticker its stars pay
// for, tapping the sleeping sticker or letting it open by itself, now and then takes the
// video for 100 stars when they fall short, and closes the album again.
#include <random>

#include "platform/core/game_object.h"

namespace smile {

class AlbomScript;
class MainManager;

class AlbumPlayer {
public:
    // The album, while it is open.
    static AlbomScript* Open();
    // The album's icon when it shows on top of everything at its place, else null.
    static engine::GameObject* Icon(const MainManager& mm);
    // A sticker opening is running: the dimmer over the page.
    static bool Opening(const AlbomScript& albom);
    // The sleeping sticker waits for its tap, and this opening is one the player taps rather
    // than waits out.
    bool TapsSleeper(const AlbomScript& albom) const;
    // The button to press in the open album: open, the video, or close.
    engine::GameObject* NextTap(const AlbomScript& albom, std::mt19937& rng);

private:
    static constexpr double kTapSleeperChance = 0.6, kVideoChance = 0.5;
    static constexpr int kVideosPerVisit = 3;
    int videos_ = 0;
    bool tapsSleeper_ = false;
};

}  // namespace smile
