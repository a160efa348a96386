#pragma once
// Animates a Vector3 as start + offset(eased) for a shape that returns to the start at
// the end (punches, shakes).
#include <functional>
#include <utility>

#include "platform/core/math.h"
#include "platform/tween/value_driver.h"

namespace engine {

class OffsetTweener : public ValueDriver {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;
    using Shape = std::function<Vector3(float t)>;

    OffsetTweener(Getter getter, Setter setter, Shape shape)
        : getter_(std::move(getter)), setter_(std::move(setter)), shape_(std::move(shape)) {}

    // A relative offset shape is already relative to the start.
    void Begin(bool) override { start_ = getter_(); }
    void Apply(float eased, int) override { setter_(start_ + shape_(eased)); }

private:
    Getter getter_;
    Setter setter_;
    Shape shape_;
    Vector3 start_{};
};

}  // namespace engine
