#pragma once

namespace engine {

// What a single tween animates. The tween calls Begin once, when it starts (after its
// delay), then Apply with the eased progress on every update. Only called while the
// tween's target is alive.
class ValueDriver {
public:
    virtual ~ValueDriver() = default;
    // Reads the start value; with `relative` the end given is an offset from that start.
    virtual void Begin(bool relative) = 0;
    // `eased` is usually in [0, 1] but overshoots with Back and Elastic; `loopsDone` is the
    // number of earlier loops to add the change for (Incremental loops), else 0.
    virtual void Apply(float eased, int loopsDone) = 0;
};

}  // namespace engine
