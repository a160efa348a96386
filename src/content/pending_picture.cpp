/*
 * Wraps a picture, ready or still to be drawn, in one shared future, so Get reads both the same
 * way.
 */
#include "content/pending_picture.h"

namespace smile {

namespace {

std::shared_future<PendingPicture::Picture> Ready(PendingPicture::Picture picture) {
    std::promise<PendingPicture::Picture> made;
    made.set_value(std::move(picture));
    return made.get_future().share();
}

}  // namespace

PendingPicture::PendingPicture(Picture ready) : result_(Ready(std::move(ready))) {}

PendingPicture::PendingPicture(std::shared_future<Picture> result, std::function<void()> drawNow)
    : result_(std::move(result)), drawNow_(std::move(drawNow)) {}

PendingPicture::Picture PendingPicture::Get() const {
    // Comes before get(), which would otherwise sit waiting for a loader thread to reach this
    // picture.
    if (drawNow_) drawNow_();
    return result_.get();
}

}  // namespace smile
