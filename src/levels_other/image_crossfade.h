#pragma once
// Fades of user-interface images: one picture crossfading into another through a temporary
// child image laid over it, and a fade-out that destroys an object when it is done.
#include <functional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/render/sprite.h"
#include "platform/render/ui/image.h"
#include "platform/tween/tween.h"

namespace smile {
using namespace engine;

class ImageCrossfade {
public:
    using Action = std::function<void()>;
    // The new picture shows through after a fixed pause.
    static constexpr float kCrossfadeDelay = 0.4f;

    // `image` takes `to` over `duration` seconds (after kCrossfadeDelay); a crossfade still
    // running on the image is completed first, so the pictures never stack up.
    static Tween CrossfadeImage(Image& image, const Sprite& to, float duration, Action OnComplete = {});
    // `image` fades out over `duration` after `delay`; then `o` (when given) is destroyed.
    static Tween FadeOutImage(Image& image, float duration, GameObject* o, float delay, Action OnComplete = {});

    // The temporary child that covers `image` (made on the first call).
    static Image* CreateTempChildImage(Image& image);
    static std::string GetTempChildName(const Image& image);
    static float GetAlpha(const Image& image);
    static void SetAlpha(Image& image, float alpha);
    static void RemoveTempChildImage(Image* childImage);
};

}  // namespace smile
