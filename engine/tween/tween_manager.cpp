/*
 * Turns moves, turns, fades and punches into Tween records whose apply closure writes the value
 * for a given progress. Add stamps the start time and takes ownership, while the caller gets a
 * weak handle. Update feeds the time into apply, runs completions and finally sweeps out dead
 * tweens; a killed one stays in tweens_ until then. The closures hold plain references or pointers
 * to what they change, so KillTweensOf must run before an object goes away.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace lumora::engine {

namespace {
template <class V>
V Lerp(V a, V b, float t) {
  // Not clamped: an eased t below 0 or above 1 lands outside a..b, which lets kInOutBack
  // overshoot.
  return a + (b - a) * t;
}
}  // namespace

TweenHandle TweenManager::Add(std::shared_ptr<Tween> t) {
  t->startTime = time_.time;
  TweenHandle handle{std::weak_ptr<Tween>(t)};
  tweens_.push_back(std::move(t));
  return handle;
}

TweenHandle TweenManager::Move(GameObject& go, Vec3 to, float duration, Ease ease) {
  auto t = std::make_shared<Tween>();
  t->target = &go;
  t->duration = duration;
  t->ease = ease;
  const Vec3 from = go.transform().position();
  t->apply = [&go, from, to](float linear, float e) {
    go.transform().SetPosition(linear >= 1 ? to : Lerp(from, to, e));
  };
  return Add(std::move(t));
}

TweenHandle TweenManager::MoveAnchored(GameObject& go, Vec2 to, float duration, Ease ease) {
  RectTransform* rect = go.rectTransform();
  // No tween is made here, so a completion added to the empty handle never runs.
  if (!rect) return {};
  auto t = std::make_shared<Tween>();
  t->target = &go;
  t->duration = duration;
  t->ease = ease;
  const Vec2 from = rect->anchoredPosition;
  t->apply = [rect, from, to](float linear, float e) {
    rect->anchoredPosition = linear >= 1 ? to : Lerp(from, to, e);
  };
  return Add(std::move(t));
}

TweenHandle TweenManager::Rotate(GameObject& go, Vec3 toEuler, float duration, Ease ease) {
  auto t = std::make_shared<Tween>();
  t->target = &go;
  t->duration = duration;
  t->ease = ease;
  const Vec3 from = go.transform().eulerAngles();
  // Going from 350 to 10 degrees gives a delta of +20. The last step sets toEuler itself, since
  // 350 + 20 would leave 370.
  const Vec3 delta{DeltaAngle(from.x, toEuler.x), DeltaAngle(from.y, toEuler.y),
                   DeltaAngle(from.z, toEuler.z)};
  t->apply = [&go, from, delta, toEuler](float linear, float e) {
    go.transform().SetEulerAngles(linear >= 1 ? toEuler : from + delta * e);
  };
  return Add(std::move(t));
}

TweenHandle TweenManager::Fade(GameObject& go, Color& color, float toAlpha, float duration,
                               Ease ease) {
  auto t = std::make_shared<Tween>();
  t->target = &go;
  t->duration = duration;
  t->ease = ease;
  const float from = color.a;
  // The colour is held by reference and must outlive the tween; go serves only as the key for
  // KillTweensOf.
  t->apply = [&color, from, toAlpha](float linear, float e) {
    color.a = linear >= 1 ? toAlpha : from + (toAlpha - from) * e;
  };
  return Add(std::move(t));
}

TweenHandle TweenManager::Punch(GameObject& go, Vec3 punch, float duration, int vibrato,
                                float elasticity) {
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  // vibrato 10 over 0.5 s gives 5 swings; at least 2 are needed, one out and one back to rest.
  int swings = static_cast<int>(static_cast<float>(vibrato) * duration);
  swings = std::max(swings, 2);
  // Each swing is a little longer than the one before; together they fill the duration.
  std::vector<float> ends(swings);
  float sum = 0;
  for (int i = 0; i < swings; ++i) sum += static_cast<float>(i + 1);
  float acc = 0;
  for (int i = 0; i < swings; ++i) {
    // Weights 1, 2, 3, ... over their sum: 5 swings end at 1/15, 3/15, 6/15, 10/15 and 1.
    acc += static_cast<float>(i + 1) / sum;
    ends[i] = acc;
  }
  ends.back() = 1;
  // Offsets from rest: out, back past rest, out again, each smaller, and finally rest.
  std::vector<Vec3> offsets(swings + 1);
  const float strength = punch.Length();
  const Vec3 dir = strength > 0 ? punch * (1.0f / strength) : Vec3{};
  float s = strength;
  const float decay = strength / static_cast<float>(swings);
  for (int i = 0; i < swings; ++i) {
    Vec3 to;
    if (i == swings - 1) {
      to = {};
    } else if (i == 0) {
      to = punch;
    } else if (i % 2 != 0) {
      // Back swings are capped by elasticity. A punch of length 10 in 5 swings visits 10, -8, 6,
      // -4, 0 at elasticity 1, and 10, -5, 6, -4, 0 at 0.5.
      to = -dir * std::min(s, strength * elasticity);
    } else {
      to = dir * s;
    }
    offsets[i + 1] = to;
    if (i < swings - 1) s -= decay;
  }

  auto t = std::make_shared<Tween>();
  t->target = &go;
  t->duration = duration;
  t->ease = Ease::kLinear;
  const Vec3 rest = go.transform().position();
  t->apply = [&go, rest, ends, offsets](float linear, float) {
    if (linear >= 1) {
      go.transform().SetPosition(rest);
      return;
    }
    std::size_t i = 0;
    while (i + 1 < ends.size() && linear > ends[i]) ++i;
    const float begin = i == 0 ? 0.0f : ends[i - 1];
    const float local = (linear - begin) / (ends[i] - begin);
    const float e = Evaluate(Ease::kDefault, local);
    go.transform().SetPosition(rest + Lerp(offsets[i], offsets[i + 1], e));
  };
  // Killed midway, the object would otherwise stay displaced from where the punch began.
  t->onKill = [&go, rest] { go.transform().SetPosition(rest); };
  return Add(std::move(t));
}

void TweenManager::KillTweensOf(const GameObject& go) {
  for (auto& t : tweens_) {
    // Only the flag is cleared: onKill does not run, so the object is not touched.
    if (t->target == &go) t->alive = false;
  }
}

void TweenManager::Update() {
  // Callbacks may add tweens. The fixed count leaves those for the next Update, and the copied
  // pointer below survives a reallocation of tweens_.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<Tween> t = tweens_[i];
    if (!t->alive) continue;
    const double elapsed = time_.time - t->startTime;
    float linear = 1;
    // A zero duration, or an end less than kTimeEpsilon away, counts as finished and applies
    // progress 1.
    if (t->duration > 0 && elapsed + kTimeEpsilon < t->duration) {
      linear = std::clamp(static_cast<float>(elapsed / t->duration), 0.0f, 1.0f);
    }
    t->apply(linear, Evaluate(t->ease, linear));
    if (linear >= 1 && t->alive) {
      // Cleared before the callback, so killing the tween from its own completion does not run
      // onKill.
      t->alive = false;
      if (t->onComplete) t->onComplete();
    }
  }
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->alive; });
}

}  // namespace lumora::engine
