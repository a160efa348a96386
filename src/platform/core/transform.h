#pragma once
// Position, rotation (Euler degrees) and scale of an object relative to its parent.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class Tween;

class Transform : public ComponentOf<Transform> {
public:
    ENGINE_COMPONENT(Transform)

    Vector3 localPosition() const { return localPosition_; }
    Vector3 localEulerAngles() const { return localEuler_; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; localDirty_ = true; }
    void SetLocalEulerAngles(Vector3 e) { localEuler_ = e; localDirty_ = true; }
    void SetLocalScale(Vector3 s) { localScale_ = s; localDirty_ = true; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Vector3 eulerAngles() const;  // sum of the chain's angles; exact for rotations about one axis
    void SetEulerAngles(Vector3 world);
    Vector3 lossyScale() const;

    Matrix4x4 localToWorldMatrix() const { return World(); }
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 local) const { return World().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().MultiplyPoint(world); }

    Transform* parent() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    // Direct child by name, or a path "a/b/c" of names below this one.
    Transform* Find(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetParent(Transform* newParent, bool worldPositionStays = true);

    // Tween shortcuts (platform/tween/tween.h for the returned handle); the target is this
    // transform. Move is world position, LocalMove local; the axis forms change one axis.
    Tween DOMove(Vector3 end, float duration);
    Tween DOLocalMove(Vector3 end, float duration);
    Tween DOMoveX(float end, float duration);
    Tween DOMoveY(float end, float duration);
    Tween DOMoveZ(float end, float duration);
    Tween DOLocalMoveX(float end, float duration);
    Tween DOLocalMoveY(float end, float duration);
    Tween DOLocalMoveZ(float end, float duration);
    Tween DOScale(Vector3 end, float duration);
    Tween DOScale(float end, float duration);  // uniform
    Tween DOScaleX(float end, float duration);
    Tween DOScaleY(float end, float duration);
    // Euler degrees, each axis turning the short way round.
    Tween DORotate(Vector3 endEuler, float duration);
    Tween DOLocalRotate(Vector3 endEuler, float duration);
    // Scale springs towards scale + punch and back, `vibrato` times, ending where it began;
    // `elasticity` 0..1 is how far it swings past the start on the way back.
    Tween DOPunchScale(Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    // Position jitters in the XY plane by up to `strength`, fading out, ending where it began.
    Tween DOShakePosition(float duration, float strength);
    // Kills this transform's tweens; returns how many.
    int DOKill(bool complete = false);

private:
    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};
    const Matrix4x4& World() const;

    // The matrices, made again only when a setter or a parent changed them: most objects
    // stand still while their world matrices are asked for every frame. Each world matrix
    // made gets a stamp of its own; a child's is good while its parent's stamp is the one it
    // was made from.
    mutable Matrix4x4 local_;
    mutable bool localDirty_ = true;
    mutable Matrix4x4 world_;
    mutable std::uint64_t worldStamp_ = 0;
    mutable const Transform* worldParent_ = nullptr;
    mutable std::uint64_t worldParentStamp_ = 0;
    mutable Matrix4x4 inverse_;
    mutable std::uint64_t inverseStamp_ = 0;
};

}  // namespace engine
