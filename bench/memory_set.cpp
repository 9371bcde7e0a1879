// The memory card game in the real main scene on the headless engine: a set opened from the
// memory menu until its first activity takes taps, a frame while six cards turn, and a whole
// three-pair set played through by its replay handlers.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/activities/memory/memory_card_game.h"
#include "app/app.h"
#include "app/core/game_manager.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_builder.h"
#include "engine/world2d/box_collider_2d.h"

namespace {

using namespace lumora;

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The main scene at the memory menu, with a data folder of its own.
struct MemoryApp {
  std::filesystem::path dataDir;
  std::unique_ptr<engine::Engine> engine;
  GameManager* gm = nullptr;
  std::unique_ptr<engine::FrameBuilder> builder;
  engine::DrawList list;

  MemoryApp() {
    dataDir = std::filesystem::temp_directory_path() /
              ("lumora-bench-memory-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(dataDir);
    engine = std::make_unique<engine::Engine>(
        std::make_unique<engine::HeadlessBackend>(engine::ScreenSize{1920, 1080}),
        engine::EngineOptions{.contentDir = DefaultContentDir(),
                              .assetsDir = DefaultAssetsDir(),
                              .dataDir = dataDir,
                              .configDir = dataDir,
                              .headless = true});
    RegisterAppComponents(engine->registry());
    auto load = engine->scenes().LoadAdditive(kMainSceneName);
    engine->Frame();
    if (!load->succeeded()) throw std::runtime_error("the main scene did not load");
    engine->Frame();
    gm = engine->scenes().FindFirst<GameManager>();
    gm->SplashScreenFinished();
    gm->CloseHomePanel();
    gm->OpenCategoryMemoryPanel();
    builder = std::make_unique<engine::FrameBuilder>(*engine);
    for (int i = 0; i < 30; ++i) Frame();
  }
  ~MemoryApp() {
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }
  // One frame's CPU work: the engine's step and the draw list the window's renderer gets.
  void Frame() {
    engine->Frame();
    builder->Build(list);
    benchmark::DoNotOptimize(list.items.data());
  }
  MemoryCardGame* Game(const std::string& scene) {
    engine::Scene* s = engine->scenes().Get(scene);
    return s ? s->FindFirst<MemoryCardGame>() : nullptr;
  }
  // Frames until the condition holds (at most 20 s of app time).
  void Until(const std::function<bool()>& done) {
    for (int i = 0; i < 1200 && !done(); ++i) Frame();
    if (!done()) throw std::runtime_error("the set never got there");
  }
  void Open(const std::string& scene, int setId) {
    gm->singleSetMode = true;
    gm->OpenSetSingleMode(setId, "memory");
    Until([&] { return Game(scene) && Game(scene)->waiting(); });
  }
};

bool Takes(MemoryCardGame& g, int card) {
  return g.waiting() && g.Card(card)->Get<engine::BoxCollider2D>()->enabled();
}

// From the press on the set button to the frame in which the first activity takes taps: the
// scene loads, its first deal loads six faces and the back one after another.
void BM_MemorySetOpens(benchmark::State& state) {
  const std::string scene = state.range(0) == 0 ? "Memory16" : "Memory1";
  const int setId = state.range(0) == 0 ? 2258 : 2101;
  for (auto _ : state) {
    state.PauseTiming();
    auto app = std::make_unique<MemoryApp>();
    state.ResumeTiming();
    app->Open(scene, setId);
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
  state.SetLabel(scene + ": press to first activity waiting");
}
BENCHMARK(BM_MemorySetOpens)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

// Frames while all six cards of a three-pair game turn: three mismatched tries at once, each
// card turning up and then down again.
void BM_FrameWhileSixCardsTurn(benchmark::State& state) {
  MemoryApp app;
  app.Open("Memory16", 2258);
  MemoryCardGame& g = *app.Game("Memory16");
  int frames = 0;
  double cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    app.Until([&] {
      for (int c = 0; c < 6; ++c) {
        if (!Takes(g, c)) return false;
      }
      return true;
    });
    g.Question1Selected();
    g.Answer2Selected();
    g.Question2Selected();
    g.Answer3Selected();
    g.Question3Selected();
    g.Answer1Selected();
    state.ResumeTiming();
    const double start = CpuSeconds();
    for (int i = 0; i < 60; ++i) app.Frame();  // the turns up, the wait and the turns down
    cpu += CpuSeconds() - start;
    frames += 60;
  }
  state.counters["cpu_ms_per_frame"] = 1e3 * cpu / frames;
}
BENCHMARK(BM_FrameWhileSixCardsTurn)->Unit(benchmark::kMillisecond)->Iterations(20);

// A whole Memory16 set played headless by its handlers, each card as soon as it takes a
// tap: the CPU time of every frame from the first deal to the set's end, on average.
void BM_WholeMemory16SetPlayed(benchmark::State& state) {
  double cpu = 0;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto app = std::make_unique<MemoryApp>();
    app->Open("Memory16", 2258);
    MemoryCardGame* g = app->Game("Memory16");
    state.ResumeTiming();
    const double start = CpuSeconds();
    auto frame = [&] {
      app->Frame();
      ++frames;
    };
    while ((g = app->Game("Memory16")) && g->currentActivity < g->ActivityCount()) {
      for (int c = 0; c < g->cardCount() && g->currentActivity < g->ActivityCount(); ++c) {
        while (!Takes(*g, c)) frame();
        void (MemoryCardGame::*handler)() =
            c % 2 == 0 ? (c == 0   ? &MemoryCardGame::Question1Selected
                          : c == 2 ? &MemoryCardGame::Question2Selected
                                   : &MemoryCardGame::Question3Selected)
                       : (c == 1   ? &MemoryCardGame::Answer1Selected
                          : c == 3 ? &MemoryCardGame::Answer2Selected
                                   : &MemoryCardGame::Answer3Selected);
        (g->*handler)();
        frame();
      }
      const int before = g->currentActivity;
      while ((g = app->Game("Memory16")) && g->currentActivity == before) frame();
    }
    // The set's win until the scene is closed.
    while (app->Game("Memory16")) frame();
    cpu += CpuSeconds() - start;
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["cpu_ms_per_frame"] = 1e3 * cpu / frames;
}
BENCHMARK(BM_WholeMemory16SetPlayed)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
