/*
 * Derives world position, rotation and scale by walking up the parent chain on each call; nothing
 * is cached here, so a change to a parent shows at once. For an owner with a RectTransform, x and
 * y come from its layout and only z from the stored position.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

namespace lumora::engine {

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

Vec3 Transform::localPosition() const {
  if (const RectTransform* r = owner_.rectTransform()) {
    const Vec2 p = r->LocalPivotPosition();
    return {p.x, p.y, localPosition_.z};
  }
  return localPosition_;
}

void Transform::SetLocalPosition(Vec3 p) {
  if (RectTransform* r = owner_.rectTransform()) {
    // The anchored position is shifted by the distance still to go: with the pivot at x = 100 and
    // 120 wanted, it grows by 20.
    const Vec2 now = r->LocalPivotPosition();
    r->anchoredPosition = r->anchoredPosition + (p.xy() - now);
  }
  localPosition_ = p;
}

void Transform::SetLocalEulerAngles(Vec3 e) {
  localEuler_ = e;
  localRotation_ = Quat::FromEuler(e);
}

Quat Transform::rotation() const {
  Quat q = localRotation_;
  for (const Transform* p = parent(); p; p = p->parent()) q = p->localRotation_ * q;
  return q;
}

Vec3 Transform::eulerAngles() const {
  const Transform* p = parent();
  const Quat parentRot = p ? p->rotation() : Quat{};
  // Under an unrotated parent the angles come back as they were set; going through the quaternion
  // could give different angles for the same rotation.
  if (parentRot.IsIdentity()) return localEuler_;
  return rotation().ToEuler();
}

void Transform::SetEulerAngles(Vec3 world) {
  const Transform* p = parent();
  const Quat parentRot = p ? p->rotation() : Quat{};
  if (parentRot.IsIdentity()) {
    SetLocalEulerAngles(world);
    return;
  }
  // Solves parent * local = world for local.
  const Quat local = parentRot.Inverse() * Quat::FromEuler(world);
  localEuler_ = local.ToEuler();
  localRotation_ = local;
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (const Transform* p = parent(); p; p = p->parent()) s = s * p->localScale_;
  return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  // Scale, then rotation, then offset: x = 1 at scale 2, unrotated, at position 10 gives 12 in the
  // parent's space.
  const Vec3 inParent = localPosition() + localRotation_.Rotate(local * localScale_);
  const Transform* p = parent();
  return p ? p->TransformPoint(inParent) : inParent;
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(localPosition()) : localPosition();
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Transform* p = parent();
  const Vec3 inParent = p ? p->InverseTransformPoint(world) : world;
  // Undoes the steps of TransformPoint in reverse: (12 - 10) / 2 = 1. A zero scale cannot be
  // undone, so that axis yields 0.
  const Vec3 rotated = localRotation_.Inverse().Rotate(inParent - localPosition());
  auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {safeDiv(rotated.x, localScale_.x), safeDiv(rotated.y, localScale_.y),
          safeDiv(rotated.z, localScale_.z)};
}

void Transform::SetPosition(Vec3 world) {
  const Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

}  // namespace lumora::engine
