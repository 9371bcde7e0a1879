/*
 * Maps linear tween progress to eased progress, pinned to exactly 0 and 1 at the ends whatever the
 * curve.
 */
#include "engine/tween/ease.h"

namespace lumora::engine {

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kDefault:
      return t * (2 - t);
    case Ease::kInOutBack: {
      constexpr float s = 1.70158f * 1.525f;
      float u = t * 2;
      if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
      // Second half mirrors the first: t = 0.25 gives about -0.1, t = 0.75 about 1.1.
      u -= 2;
      return 0.5f * (u * u * ((s + 1) * u + s) + 2);
    }
  }
  return t;
}

}  // namespace lumora::engine
