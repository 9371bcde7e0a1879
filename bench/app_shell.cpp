// The app's controller and scenes, headless on the virtual clock: the level counters, the
// preloads, opening a set to its first activity, and a whole set played.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/activities/choice/identify_scenes.h"
#include "app/app.h"
#include "app/core/game_manager.h"
#include "app/core/levels.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/physics_2d.h"

namespace {

using namespace lumora;

// The main scene on a headless engine with a throw-away data folder.
struct App {
  App() {
    data = std::filesystem::temp_directory_path() / ("lumora-bench-" + std::to_string(::getpid()));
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
  template <class F>
  void StepUntil(F done, int maxFrames = 100000) {
    for (int i = 0; i < maxFrames && !done(); ++i) engine->Frame();
  }
  std::filesystem::path data;
  std::unique_ptr<engine::Engine> engine;
  GameManager* gm = nullptr;
};

void BM_DoneCountersFrom1551Ids(benchmark::State& state) {
  App app;
  std::vector<int> ids;
  for (const LevelRange& l : kLevels) {
    for (int id = l.first; id <= l.last && ids.size() < 1551; ++id) ids.push_back(id);
  }
  app.gm->doneSetIds = ids;
  for (auto _ : state) {
#define LUMORA_ZERO(key, prefix, lo, hi, cat) app.gm->prefix##Done = 0;
    LUMORA_LEVELS(LUMORA_ZERO)
#undef LUMORA_ZERO
    app.gm->GetDoneSetsCountForLevels();
    benchmark::DoNotOptimize(app.gm->inAnimalsDone);
  }
}
BENCHMARK(BM_DoneCountersFrom1551Ids)->Unit(benchmark::kMicrosecond);

void BM_WholePreload(benchmark::State& state) {
  for (auto _ : state) {
    App app;
    app.StepUntil([&] { return app.gm->downloadedAnimations && app.gm->alphabetsAnimLoaded; });
    benchmark::DoNotOptimize(app.gm->counter);
  }
}
BENCHMARK(BM_WholePreload)->Unit(benchmark::kMillisecond)->Iterations(3);

IdentifyAnimals1* Controller(App& app) {
  engine::Scene* s = app.engine->scenes().Get("IdentifyAnimals1");
  return s ? s->FindFirst<IdentifyAnimals1>() : nullptr;
}

bool Waiting(App& app) {
  IdentifyAnimals1* c = Controller(app);
  return c && !IdentifyAnimals1::correct && c->option1->Get<engine::BoxCollider2D>()->enabled();
}

void BM_SetOpensToItsFirstActivity(benchmark::State& state) {
  App app;
  for (auto _ : state) {
    state.PauseTiming();
    app.gm->singleSetMode = true;
    state.ResumeTiming();
    app.gm->OpenSetSingleMode(1201, "identifynouns");
    app.StepUntil([&] { return Waiting(app); });
    state.PauseTiming();
    app.gm->CloseActivitySet("IdentifyAnimals1");
    app.StepUntil([&] { return !app.engine->scenes().Get("IdentifyAnimals1"); });
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SetOpensToItsFirstActivity)->Unit(benchmark::kMillisecond);

void BM_WholeSetPlayedCpuPerFrame(benchmark::State& state) {
  App app;
  long frames = 0;
  double cpu = 0;
  for (auto _ : state) {
    app.gm->singleSetMode = true;
    app.gm->OpenSetSingleMode(1201, "identifynouns");
    const auto start = std::clock();
    long f = 0;
    while (app.engine->scenes().IsLoading("IdentifyAnimals1") ||
           app.engine->scenes().IsLoaded("IdentifyAnimals1")) {
      if (Waiting(app)) {
        IdentifyAnimals1* c = Controller(app);
        const auto& a = c->_activities[static_cast<std::size_t>(c->currentActivity)];
        engine::GameObject* right = a.option1Ans   ? c->option1
                                    : a.option2Ans ? c->option2
                                                   : c->option3;
        auto p = engine::Physics2D::WorldToScreen(*app.engine, right->transform().position());
        app.engine->input().QueuePointerDown(*p);
        app.engine->input().QueuePointerUp(*p);
      }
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
BENCHMARK(BM_WholeSetPlayedCpuPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
