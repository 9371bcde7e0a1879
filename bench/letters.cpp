// The letter scenes, headless on the virtual clock: a spot-the-letter set opened to its first
// activity, and a whole set played by pointer, the frames while its 26 letter clips load
// included.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <memory>

#include "app/activities/letters/alphabets_basic_set1_to52.h"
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
using Spot = AlphabetsBasicSet1To52;

// The main scene on a headless engine with a throw-away data folder.
struct App {
  App() {
    data = std::filesystem::temp_directory_path() /
           ("lumora-bench-letters-" + std::to_string(::getpid()));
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
    gm->SplashScreenFinished();
    gm->CloseHomePanel();
    gm->OpenCategoryAlphabetsPanel();
    gm->singleSetMode = true;
  }
  ~App() {
    engine.reset();
    std::filesystem::remove_all(data);
  }
  template <class F>
  void StepUntil(F done, int maxFrames = 100000) {
    for (int i = 0; i < maxFrames && !done(); ++i) engine->Frame();
  }
  Spot* Scene() {
    engine::Scene* s = engine->scenes().Get(Spot::kSceneName);
    return s ? s->FindFirst<Spot>() : nullptr;
  }
  bool Open() const {
    return engine->scenes().IsLoading(Spot::kSceneName) ||
           engine->scenes().IsLoaded(Spot::kSceneName);
  }
  engine::Vec2 ScreenOf(engine::GameObject* go) {
    return *engine::Physics2D::WorldToScreen(*engine, go->transform().position());
  }
  std::filesystem::path data;
  std::unique_ptr<engine::Engine> engine;
  GameManager* gm = nullptr;
};

void BM_SpotSetOpensToItsFirstActivity(benchmark::State& state) {
  App app;
  for (auto _ : state) {
    app.gm->OpenSetSingleMode(1, "alphabets");
    app.StepUntil([&] { return app.Scene() && app.Scene()->waiting(); });
    state.PauseTiming();
    app.gm->CloseActivitySet(Spot::kSceneName);
    app.StepUntil([&] { return !app.Open(); });
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SpotSetOpensToItsFirstActivity)->Unit(benchmark::kMillisecond);

// The right answer of the waiting activity, by pointer: a tap, the bubble's drag over three
// frames, or a tap on the next tile to find.
void Answer(App& app, Spot& c) {
  auto& input = app.engine->input();
  const auto tap = [&](engine::GameObject* go) {
    input.QueuePointerDown(app.ScreenOf(go));
    input.QueuePointerUp(app.ScreenOf(go));
  };
  switch (c.currentActivity) {
    case 0:
      tap(c.act1answer);
      break;
    case 1:
      tap(c.act2answer);
      break;
    case 2:
      input.QueuePointerDown(app.ScreenOf(c.act3bubbles[0]));
      app.engine->Frame();
      input.QueuePointerMove(app.ScreenOf(c.act3question));
      app.engine->Frame();
      input.QueuePointerUp(app.ScreenOf(c.act3question));
      break;
    case 3:
      tap(c.act4answer);
      break;
    default:
      for (std::size_t k = 0; k < Spot::kTiles; ++k) {
        if (!Spot::correct5p[k]) {
          tap(c.act5question[k]);
          break;
        }
      }
      break;
  }
}

void BM_WholeSpotSetPlayedCpuPerFrame(benchmark::State& state) {
  App app;
  long frames = 0;
  double cpu = 0;
  for (auto _ : state) {
    app.gm->OpenSetSingleMode(1, "alphabets");
    const auto start = std::clock();
    long f = 0;
    while (app.Open()) {
      if (Spot* c = app.Scene(); c && c->waiting()) Answer(app, *c);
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
BENCHMARK(BM_WholeSpotSetPlayedCpuPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
