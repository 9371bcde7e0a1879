/*
 * Converts Euler angles to quaternions and back, rotates vectors and wraps angle differences.
 * FromEuler and ToEuler rely on the same axis order, so they must change together. Rotate keeps a
 * vector's length only for a unit quaternion.
 */
#include "engine/core/math.h"

namespace lumora::engine {

Vec3 Quat::Rotate(Vec3 v) const {
  // v' = q v q^-1, expanded.
  const Vec3 u{x, y, z};
  const float s = w;
  const float uv = u.x * v.x + u.y * v.y + u.z * v.z;
  const float uu = u.x * u.x + u.y * u.y + u.z * u.z;
  const Vec3 cross{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
  return u * (2.0f * uv) + v * (s * s - uu) + cross * (2.0f * s);
}

Quat Quat::FromEuler(Vec3 d) {
  auto axis = [](float deg, float ax, float ay, float az) {
    const float h = deg * kDegToRad * 0.5f;
    const float s = std::sin(h);
    return Quat{std::cos(h), ax * s, ay * s, az * s};
  };
  if (d.x == 0 && d.y == 0 && d.z == 0) return {};
  return axis(d.y, 0, 1, 0) * axis(d.x, 1, 0, 0) * axis(d.z, 0, 0, 1);
}

Vec3 Quat::ToEuler() const {
  // Inverse of FromEuler (Y * X * Z).
  auto deg = [](float r) {
    float v = r / kDegToRad;
    // Results lie in [0, 360), so -90 becomes 270. A tiny negative value can round to 360 here,
    // and the next test makes it 0.
    if (v < 0) v += 360.0f;
    if (v >= 360.0f) v -= 360.0f;
    return v;
  };
  const float sinx = 2.0f * (w * x - y * z);
  float ex;
  // Rounding can push the sine past 1, where asin gives NaN.
  if (std::fabs(sinx) >= 1.0f) {
    ex = std::copysign(kPi / 2, sinx);
  } else {
    ex = std::asin(sinx);
  }
  const float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
  const float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
  return {deg(ex), deg(ey), deg(ez)};
}

float DeltaAngle(float from, float to) {
  // The remainder lies within (-360, 360), so one shift is enough: from 350 to 10 gives -340, then
  // 20.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

}  // namespace lumora::engine
