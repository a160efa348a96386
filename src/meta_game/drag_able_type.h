#pragma once
// Kinds of board pieces, saved as int under "placeSaveType…".
namespace smile::ZindleMetaGame {

enum class DragAbleType { Emoji = 0, Cup = 1, Chest = 2 };

inline constexpr int kDragAbleTypeCount = 3;

}  // namespace smile::ZindleMetaGame
