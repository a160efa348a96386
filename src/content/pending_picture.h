#pragma once
// A draw level's picture as the levels file hands it out: its cheap checks passed at start,
// its drawing done on a loader thread, taken when the level is first built. Keeps the
// loader (and so its threads) alive until the last level that may take from it is gone.
#include <future>
#include <memory>

#include "content/draw_picture.h"

namespace smile {

class PictureLoads;

class PendingPicture {
public:
    using Picture = std::shared_ptr<const DrawPicture>;

    explicit PendingPicture(Picture ready);
    PendingPicture(std::shared_future<Picture> result, std::shared_ptr<const PictureLoads> loads);

    // Waits for the drawing if needed; throws its ContentError, each time it is asked.
    Picture Get() const;

private:
    std::shared_future<Picture> result_;
    std::shared_ptr<const PictureLoads> loads_;
};

}  // namespace smile
