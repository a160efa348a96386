#include "platform/core/transform.h"

#include "platform/core/game_object.h"

namespace engine {

Matrix4x4 Transform::localToWorldMatrix() const {
    if (localDirty_) {
        local_ = Matrix4x4::TRS(localPosition_, localEuler_, localScale_);
        localDirty_ = false;
    }
    const Transform* p = parent();
    return p ? p->localToWorldMatrix() * local_ : local_;
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Vector3 Transform::eulerAngles() const {
    const Transform* p = parent();
    return p ? p->eulerAngles() + localEuler_ : localEuler_;
}

void Transform::SetEulerAngles(Vector3 world) {
    const Transform* p = parent();
    SetLocalEulerAngles(p ? world - p->eulerAngles() : world);
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    if (!p) return localScale_;
    const Vector3 ps = p->lossyScale();
    return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

Transform* Transform::parent() const {
    GameObject* go = gameObject();
    return go && go->parent() ? go->parent()->transform() : nullptr;
}

int Transform::childCount() const { return gameObject()->childCount(); }

Transform* Transform::GetChild(int index) const {
    GameObject* c = gameObject()->GetChild(index);
    return c ? c->transform() : nullptr;
}

Transform* Transform::Find(const std::string& path) const {
    GameObject* c = gameObject()->Find(path);
    return c ? c->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return gameObject()->GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { gameObject()->SetSiblingIndex(index); }
void Transform::SetAsLastSibling() { gameObject()->SetSiblingIndex(1 << 30); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    gameObject()->SetParent(newParent ? newParent->gameObject() : nullptr, worldPositionStays);
}

}  // namespace engine
