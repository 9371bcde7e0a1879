#pragma once

namespace lumora::engine {

// Easing curves of tweens: t in [0, 1] to progress (may overshoot for Back).
enum class Ease {
  kDefault,  // out-quad: fast start, gentle stop
  kLinear,
  kInOutBack,  // overshoots a little at both ends; UI slides use it
};

float Evaluate(Ease ease, float t);

}  // namespace lumora::engine
