#pragma once
// Animates one value of type T (float, Vector2, Vector3 or Color) through a getter and a
// setter: value = start + (end - start) * (loopsDone + eased).
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/core/math.h"
#include "platform/tween/value_driver.h"

namespace engine {

template <class T>
class ValueTweener : public ValueDriver {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // Turns (start, end) into the end actually used, e.g. the short way round for angles.
    using EndResolver = std::function<T(T start, T end)>;

    ValueTweener(Getter getter, Setter setter, T end, EndResolver resolve = {})
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), resolve_(std::move(resolve)) {}

    void Begin(bool relative) override {
        start_ = getter_();
        T end = relative ? Add(start_, end_) : end_;
        if (resolve_) end = resolve_(start_, end);
        change_ = Sub(end, start_);
    }

    void Apply(float eased, int loopsDone) override {
        setter_(Add(start_, Scale(change_, static_cast<float>(loopsDone) + eased)));
    }

private:
    // Color has no arithmetic of its own, so it is done by component here.
    static T Add(T a, T b) {
        if constexpr (std::is_same_v<T, Color>) return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
        else return a + b;
    }
    static T Sub(T a, T b) {
        if constexpr (std::is_same_v<T, Color>) return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
        else return a - b;
    }
    static T Scale(T a, float s) {
        if constexpr (std::is_same_v<T, Color>) return {a.r * s, a.g * s, a.b * s, a.a * s};
        else return a * s;
    }

    Getter getter_;
    Setter setter_;
    T end_;
    EndResolver resolve_;
    T start_{};
    T change_{};
};

}  // namespace engine
