/*
 * Turns a target, a getter and setter and an end value into a tween registered with the
 * TweenManager, and passes kill and query calls on to that same manager. The To overloads differ
 * only in value type and meet in Make, which wraps the functions in a driver and gives the manager
 * ownership of it. Nothing is stored here.
 */
#include "platform/tween/dotween.h"

#include <memory>
#include <utility>

#include "platform/tween/tween_manager.h"
#include "platform/tween/value_tweener.h"

namespace engine::DOTween {
namespace {

// T is deduced from the std::function types, so a caller has to pass real std::function objects; a
// bare lambda would not compile.
template <class T>
Tween Make(const Object& target, std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    auto driver = std::make_unique<ValueTweener<T>>(std::move(getter), std::move(setter), end);
    return Tween(TweenManager::Instance().CreateTween(target.handle(), std::move(driver), duration));
}

}  // namespace

Tween To(const Object& target, std::function<float()> getter, std::function<void(float)> setter,
         float endValue, float duration) {
    return Make(target, std::move(getter), std::move(setter), endValue, duration);
}

Tween To(const Object& target, std::function<Vector2()> getter, std::function<void(Vector2)> setter,
         Vector2 endValue, float duration) {
    return Make(target, std::move(getter), std::move(setter), endValue, duration);
}

Tween To(const Object& target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
         Vector3 endValue, float duration) {
    return Make(target, std::move(getter), std::move(setter), endValue, duration);
}

Tween To(const Object& target, std::function<Color()> getter, std::function<void(Color)> setter,
         Color endValue, float duration) {
    return Make(target, std::move(getter), std::move(setter), endValue, duration);
}

// The return type is qualified because this function's name hides the class inside the namespace.
engine::Sequence Sequence(const Object* target) {
    return engine::Sequence(TweenManager::Instance().CreateSequence(target ? target->handle() : ObjectHandle{}));
}

// A matching tween nested in a sequence is skipped and not counted.
int Kill(const Object& target, bool complete) { return TweenManager::Instance().KillTarget(target.handle(), complete); }

int Kill(const std::string& id, bool complete) { return TweenManager::Instance().KillById(id, complete); }

int KillAll(bool complete) { return TweenManager::Instance().KillAll(complete); }

bool IsTweening(const Object& target) { return TweenManager::Instance().IsTweening(target.handle()); }

int TotalPlaying() { return TweenManager::Instance().TotalPlaying(); }

}  // namespace engine::DOTween
