// The pre-maths scenes headless on the virtual clock: a tap-all set and a drag-to-box set
// opened to their first activity, and each played whole.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <array>
#include <functional>
#include <memory>
#include <unistd.h>

#include "app/activities/premaths/premaths_scenes.h"
#include "app/app.h"
#include "app/core/game_manager.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/main/engine.h"
#include "engine/world2d/physics_2d.h"

namespace {

using namespace lumora;

struct App {
  App() {
    data = std::filesystem::temp_directory_path() /
           ("lumora-bench-premaths-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    engine =
        std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>(),
                                         engine::EngineOptions{.contentDir = DefaultContentDir(),
                                                               .assetsDir = DefaultAssetsDir(),
                                                               .dataDir = data,
                                                               .configDir = data,
                                                               .headless = true});
    RegisterAppComponents(engine->registry());
    engine->scenes().LoadAdditive(kMainSceneName);
    engine->Frame();
    engine->Frame();
    gm = engine->scenes().FindFirst<GameManager>();
  }
  ~App() {
    engine.reset();
    std::filesystem::remove_all(data);
  }
  template <class T>
  T* Scene() {
    engine::Scene* s = engine->scenes().Get(T::kSceneName);
    return s ? s->FindFirst<T>() : nullptr;
  }
  template <class F>
  void StepUntil(F done, int maxFrames = 100000) {
    for (int i = 0; i < maxFrames && !done(); ++i) engine->Frame();
  }
  engine::Vec2 ScreenOf(engine::GameObject* go) {
    return *engine::Physics2D::WorldToScreen(*engine, go->transform().position());
  }
  std::filesystem::path data;
  std::unique_ptr<engine::Engine> engine;
  GameManager* gm = nullptr;
};

template <class T>
void OpensToItsFirstActivity(benchmark::State& state, int setId) {
  App app;
  for (auto _ : state) {
    state.PauseTiming();
    app.gm->singleSetMode = true;
    state.ResumeTiming();
    app.gm->OpenSetSingleMode(setId, "premaths");
    app.StepUntil([&] { return app.Scene<T>() && app.Scene<T>()->waiting(); });
    state.PauseTiming();
    app.gm->CloseActivitySet(T::kSceneName);
    app.StepUntil([&] { return !app.engine->scenes().Get(T::kSceneName); });
    state.ResumeTiming();
  }
}

void BM_TapAllSetOpens(benchmark::State& state) { OpensToItsFirstActivity<PreMaths6>(state, 663); }
BENCHMARK(BM_TapAllSetOpens)->Unit(benchmark::kMillisecond);

void BM_DragSetOpens(benchmark::State& state) { OpensToItsFirstActivity<PreMaths2>(state, 634); }
BENCHMARK(BM_DragSetOpens)->Unit(benchmark::kMillisecond);

// Plays a whole set, `answer` giving the input of a frame in which the scene waits (and
// returning the frames it ran itself); reports the CPU time per frame.
template <class T>
void PlayedCpuPerFrame(benchmark::State& state, int setId,
                       const std::function<int(App&, T&)>& answer) {
  App app;
  long frames = 0;
  double cpu = 0;
  for (auto _ : state) {
    app.gm->singleSetMode = true;
    app.gm->OpenSetSingleMode(setId, "premaths");
    const auto start = std::clock();
    long f = 0;
    while (app.engine->scenes().IsLoading(T::kSceneName) ||
           app.engine->scenes().IsLoaded(T::kSceneName)) {
      if (T* scene = app.Scene<T>(); scene && scene->waiting()) f += answer(app, *scene);
      app.engine->Frame();
      ++f;
    }
    cpu += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    frames += f;
  }
  state.counters["cpu_ms_per_frame"] = frames ? cpu * 1000.0 / static_cast<double>(frames) : 0;
  state.counters["frames_per_set"] =
      static_cast<double>(frames) / static_cast<double>(state.iterations());
}

void BM_TapAllSetPlayedCpuPerFrame(benchmark::State& state) {
  PlayedCpuPerFrame<PreMaths6>(state, 663, [](App& app, PreMaths6& scene) {
    const auto& a = scene._activities[static_cast<std::size_t>(scene.currentActivity)];
    for (int k = 0; k < PreMaths6::kOptions; ++k) {
      if (!a.Answer(k) || PreMaths6::found[static_cast<std::size_t>(k)]) continue;
      const engine::Vec2 p = app.ScreenOf(scene.options[static_cast<std::size_t>(k)]);
      app.engine->input().QueuePointerDown(p);
      app.engine->input().QueuePointerUp(p);
      return 0;
    }
    return 0;
  });
}
BENCHMARK(BM_TapAllSetPlayedCpuPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DragSetPlayedCpuPerFrame(benchmark::State& state) {
  PlayedCpuPerFrame<PreMaths2>(state, 634, [](App& app, PreMaths2& scene) {
    const std::array<engine::GameObject*, 3> pieces{scene.answer1, scene.answer2, scene.answer3};
    const std::array<engine::GameObject*, 3> boxes{scene.question1, scene.question2,
                                                   scene.question3};
    for (std::size_t k = 0; k < 3; ++k) {
      if (PreMaths2::correct[k]) continue;
      const engine::Vec2 from = app.ScreenOf(pieces[k]);
      const engine::Vec2 to = app.ScreenOf(boxes[k]);
      auto& input = app.engine->input();
      input.QueuePointerDown(from);
      app.engine->Frame();
      for (int i = 1; i <= 6; ++i) {
        input.QueuePointerMove(from + (to - from) * (static_cast<float>(i) / 6));
        app.engine->Frame();
      }
      input.QueuePointerUp(to);
      return 7;
    }
    return 0;
  });
}
BENCHMARK(BM_DragSetPlayedCpuPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
