/*
 * Drives image fades with a tween on a shared progress value instead of on the image's colour.
 * Both fades create a temporary child, keep it in a Progress that the tween's callbacks share, and
 * remove it when the tween completes or is killed. In a crossfade the child carries the new
 * picture until the image itself takes it over.
 */
#include "levels_other/image_crossfade.h"

#include <memory>

#include "platform/render/ui/rect_transform.h"
#include "platform/tween/dotween.h"

namespace smile {

namespace {

// The progress the tweens drive; it lives as long as its tween.
struct Progress {
    float p = 0;
    ObjectRef<Image> image, child;
};

}  // namespace

std::string ImageCrossfade::GetTempChildName(const Image& image) {
    // The instance ID ties the child to its image, so a second call finds the same one.
    return "TempCloneChild_" + std::to_string(image.GetInstanceID());
}

float ImageCrossfade::GetAlpha(const Image& image) { return image.color.a; }

void ImageCrossfade::SetAlpha(Image& image, float alpha) { image.color.a = alpha; }

Image* ImageCrossfade::CreateTempChildImage(Image& image) {
    GameObject* parent = image.gameObject();
    // One being destroyed this frame is gone for the next fade.
    if (GameObject* old = parent->FindChild(GetTempChildName(image)); old && !old->isDestroying())
        if (auto* found = old->GetComponent<Image>()) return found;
    GameObject* g = GameObject::Create(GetTempChildName(image), parent);
    auto* rt = g->AddComponent<RectTransform>();
    // Anchors at opposite corners with a zero size difference stretch the child over the whole
    // parent.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    rt->SetAnchoredPosition({0, 0});
    g->transform()->SetLocalScale(Vector3::one());
    auto* child = g->AddComponent<Image>();
    child->preserveAspect = image.preserveAspect;
    child->raycastTarget = false;
    return child;
}

void ImageCrossfade::RemoveTempChildImage(Image* childImage) {
    // Completion and kill both lead here, so the child may already be gone or on its way out;
    // either case is ignored.
    if (childImage && !childImage->gameObject()->isDestroying()) GameObject::Destroy(childImage->gameObject());
}

Tween ImageCrossfade::CrossfadeImage(Image& image, const Sprite& to, float duration, Action OnComplete) {
    // This has to come before the child is made: completing the old fade destroys its child, and
    // CreateTempChildImage would otherwise hand that same child to the new fade.
    DOTween::Kill(image, true);
    auto state = std::make_shared<Progress>();
    state->image = &image;
    Image* child = CreateTempChildImage(image);
    state->child = child;
    SetAlpha(*child, 0);
    child->sprite = to;
    return DOTween::To(
               image, [state] { return state->p; },
               [state](float p) {
                   state->p = p;
                   // The two alphas add up to 1: at p = 0.25 the old picture is at 0.75 and the
                   // new one at 0.25.
                   SetAlpha(*state->image, 1 - p);
                   if (state->child) SetAlpha(*state->child, p);
               },
               1.f, duration)
        .SetDelay(kCrossfadeDelay)
        .OnComplete([state, to, OnComplete] {
            // The image takes the new sprite and the child's alpha before the child is removed, so
            // the picture does not blink out in between.
            state->image->sprite = to;
            SetAlpha(*state->image, state->child ? GetAlpha(*state->child) : 1.f);
            RemoveTempChildImage(state->child);
            if (OnComplete) OnComplete();
        })
        .OnKill([state] { RemoveTempChildImage(state->child); });
}

Tween ImageCrossfade::FadeOutImage(Image& image, float duration, GameObject* o, float delay, Action OnComplete) {
    auto state = std::make_shared<Progress>();
    state->image = &image;
    Image* child = CreateTempChildImage(image);
    state->child = child;
    SetAlpha(*child, 0);
    // The object may be destroyed by something else during the fade, so it is held by reference
    // and checked at the end.
    ObjectRef<GameObject> doomed(o);
    return DOTween::To(
               image, [state] { return state->p; },
               [state](float p) {
                   state->p = p;
                   SetAlpha(*state->image, 1 - p);
               },
               1.f, duration)
        .SetDelay(delay)
        .OnComplete([state, doomed, OnComplete] {
            SetAlpha(*state->image, 0);
            RemoveTempChildImage(state->child);
            if (doomed && !doomed->isDestroying()) GameObject::Destroy(doomed.get());
            if (OnComplete) OnComplete();
        })
        .OnKill([state] { RemoveTempChildImage(state->child); });
}

}  // namespace smile
