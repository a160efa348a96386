#pragma once
// A draw level's picture as the levels file hands it out: its cheap checks passed at start,
// its drawing done on a loader thread, taken when the level is first built. Keeps the
// loader (PictureLoads, and so its threads) alive until the last level that may take from
// it is gone.
#include <functional>
#include <future>
#include <memory>

#include "content/draw_picture.h"

namespace smile {

class PendingPicture {
public:
    using Picture = std::shared_ptr<const DrawPicture>;

    explicit PendingPicture(Picture ready);
    // `drawNow` draws the picture on the calling thread unless a loader thread has begun it;
    // it holds what the drawing needs.
    PendingPicture(std::shared_future<Picture> result, std::function<void()> drawNow);

    // Draws or waits for the drawing if needed; throws its ContentError, each time asked.
    Picture Get() const;

private:
    std::shared_future<Picture> result_;
    std::function<void()> drawNow_;
};

}  // namespace smile
