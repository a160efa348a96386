#pragma once

namespace engine {

// How a looping tween starts its next loop: from the start again, back the way it came
// (each direction is one loop), or from where the last loop ended, adding the change again.
enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace engine
