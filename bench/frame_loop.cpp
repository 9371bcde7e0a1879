// One frame of the engine core: 2,000 objects, 200 running routines and 200 running tweens.
#include <benchmark/benchmark.h>

#include "engine/backend/headless/headless_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"

namespace {

using namespace lumora::engine;

class Spinner : public Component {
 protected:
  void Update() override {
    Vec3 e = transform().localEulerAngles();
    e.z += 0.5f;
    transform().SetLocalEulerAngles(e);
  }
};

// The loop has no exit, so a started routine never finishes by itself and the load stays even.
// ticks is held by reference and must be alive whenever the routine resumes.
Routine Forever(int& ticks) {
  for (;;) {
    co_await Seconds(0.25);
    ++ticks;
  }
}

void BM_FrameOfBusyScene(benchmark::State& state) {
  Engine engine(std::make_unique<HeadlessBackend>(), EngineOptions{.headless = true});
  Scene& scene = engine.scenes().CreateScene("Bench");
  int ticks = 0;
  std::vector<GameObject*> objects;
  for (int i = 0; i < 2000; ++i) {
    // Every tenth object is a root and the next nine hang under it: i = 23 gives 23 / 10 * 10 =
    // 20, so its parent is objects[20], already pushed by then.
    GameObject* parent =
        i % 10 == 0 || objects.empty() ? nullptr : objects[static_cast<std::size_t>(i / 10 * 10)];
    GameObject& go = scene.CreateObject("Object" + std::to_string(i), parent);
    go.transform().SetLocalPosition({static_cast<float>(i % 40), static_cast<float>(i / 40), 0});
    if (i % 4 == 0) go.Add<Spinner>();
    objects.push_back(&go);
  }
  for (int i = 0; i < 200; ++i) {
    GameObject& go = *objects[static_cast<std::size_t>(i * 10)];
    Component& owner = go.components().empty() ? go.Add<Spinner>() : *go.components()[0];
    owner.StartRoutine(Forever(ticks));
  }
  for (auto _ : state) {
    state.PauseTiming();
    // Keep 200 tweens running: restart any that finished.
    while (engine.tweens().activeCount() < 200) {
      // The loop relies on each Move raising activeCount. From an empty start the picks are
      // objects 0, 7, 14 and so on up to 199 * 7 = 1393, all different and below 2,000.
      GameObject& go = *objects[engine.tweens().activeCount() * 7 % objects.size()];
      engine.tweens().Move(go, {1, 1, 0}, 10.0f);
    }
    state.ResumeTiming();
    engine.Frame();
  }
  benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_FrameOfBusyScene)->Unit(benchmark::kMicrosecond);

}  // namespace
