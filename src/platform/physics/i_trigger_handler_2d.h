#pragma once

namespace engine {

class Collider2D;

// A component on a 2D trigger's object takes enter events by deriving from this. Like
// the engine we mirror, the event reaches disabled behaviours too, so one can wake up
// in response.
struct ITriggerHandler2D {
    virtual ~ITriggerHandler2D() = default;
    // `other` came to overlap this object's trigger since the last trigger step.
    virtual void OnTriggerEnter2D(Collider2D& other) = 0;
};

}  // namespace engine
