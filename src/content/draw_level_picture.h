#pragma once
// A draw level's picture, put into its level object the first time the level is needed (it
// starts, or the game readies it ahead): the card, the blank page, one child per region
// (tag "Smile", a polygon collider round what shows of it, its paint hidden until tapped),
// the ink lines and the details. By then a loader thread has long drawn the picture.
#include <memory>

#include "content/pending_picture.h"
#include "platform/core/component.h"

namespace smile {
using namespace engine;

class DrawLevelPicture : public ComponentOf<DrawLevelPicture> {
public:
    ENGINE_COMPONENT(DrawLevelPicture)

    std::shared_ptr<const PendingPicture> picture;

    // Once; a picture that could not be drawn is logged with its file and the reason and
    // leaves the level without regions.
    void Build();

private:
    bool built_ = false;
};

}  // namespace smile
