#pragma once

#include "engine/core/math.h"

namespace lumora::engine {

class GameObject;

// Position, rotation (Euler degrees) and scale of an object relative to its parent, with the
// world values derived through the parent chain. For UI elements the local position follows
// the element's RectTransform layout.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 p);
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }
  Quat localRotation() const { return localRotation_; }

  // World position, rotation and scale.
  Vec3 position() const;
  void SetPosition(Vec3 world);
  Quat rotation() const;
  Vec3 eulerAngles() const;
  void SetEulerAngles(Vec3 world);
  Vec3 lossyScale() const;

  // Local point of this object to world space, and back.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  Transform* parent() const;
  GameObject& gameObject() const { return owner_; }

 private:
  GameObject& owner_;
  Vec3 localPosition_;
  Vec3 localEuler_;
  Quat localRotation_;
  Vec3 localScale_{1, 1, 1};
};

}  // namespace lumora::engine
