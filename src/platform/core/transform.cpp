/*
 * Derives world values from local ones by walking up the owning objects' parents, caching the
 * matrices on the way. World() refreshes the forward matrices, and point conversions and the
 * inverse build on it. World setters convert to local values and use the local setters, which mark
 * the matrix dirty.
 */
#include "platform/core/transform.h"

#include "platform/core/game_object.h"

namespace engine {

namespace {
std::uint64_t g_lastWorldStamp = 0;
}  // namespace

const Matrix4x4& Transform::World() const {
    const Transform* p = parent();
    // p->World() must run before its stamp is read, so that changes higher up show. With a root at
    // stamp 1 and its child at 2, moving the root gives it 3; the child remembers 1, sees 3 and
    // rebuilds as 4.
    const std::uint64_t parentStamp = p ? (p->World(), p->worldStamp_) : 0;
    if (localDirty_ || worldStamp_ == 0 || p != worldParent_ || parentStamp != worldParentStamp_) {
        if (localDirty_) {
            local_ = Matrix4x4::TRS(localPosition_, localEuler_, localScale_);
            localDirty_ = false;
        }
        world_ = p ? p->world_ * local_ : local_;
        worldParent_ = p;
        worldParentStamp_ = parentStamp;
        worldStamp_ = ++g_lastWorldStamp;
    }
    return world_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    const Matrix4x4& world = World();
    // World() has to come first, as it may renew worldStamp_. Stamps given out start at 1, so the
    // initial 0 forces a first inversion.
    if (inverseStamp_ != worldStamp_) {
        inverse_ = world.Inverse();
        inverseStamp_ = worldStamp_;
    }
    return inverse_;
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
    // Angles add without wrapping: 350 under a parent at 20 reads 370.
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
// An index far above any real sibling count stands for the end.
void Transform::SetAsLastSibling() { gameObject()->SetSiblingIndex(1 << 30); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    gameObject()->SetParent(newParent ? newParent->gameObject() : nullptr, worldPositionStays);
}

}  // namespace engine
