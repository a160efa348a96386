#pragma once
// How far the player is through a level that is not made of lines, for the bar under the
// level's title: 0 when dealt, 1 when done.
namespace smile {

class ILevelProgress {
public:
    virtual ~ILevelProgress() = default;
    virtual float Progress() const = 0;
};

}  // namespace smile
