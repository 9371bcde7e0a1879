// The memory card game in the real main scene on the headless engine: a set opened from the
// memory menu until its first activity takes taps, a frame while all cards turn, and a whole
// set played through by its replay handlers.
#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/activities/memory/memory_card_game.h"
#include "app/core/panel_navigation.h"
#include "app/core/play_session.h"
#include "bench/bench_app.h"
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
  bench::App main;
  engine::Engine* engine = &main.engine();
  PanelNavigation* nav = main.services().navigation;
  PlaySession* play = main.services().play;
  std::unique_ptr<engine::FrameBuilder> builder;
  engine::DrawList list;

  MemoryApp() {
    nav->CloseHomePanel();
    nav->OpenCategoryMemoryPanel();
    builder = std::make_unique<engine::FrameBuilder>(*engine);
    for (int i = 0; i < 30; ++i) Frame();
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
    play->singleSetMode = true;
    play->OpenSetSingleMode(setId, "memory");
    Until([&] { return Game(scene) && Game(scene)->waiting(); });
  }
};

bool Takes(MemoryCardGame& g, int card) {
  return g.waiting() && g.Card(card)->Get<engine::BoxCollider2D>()->enabled();
}

// The replay handler of a card, by its deal-order number.
void Select(MemoryCardGame& g, int card) {
  using Handler = void (MemoryCardGame::*)();
  static constexpr Handler kHandlers[] = {
      &MemoryCardGame::Question1Selected, &MemoryCardGame::Answer1Selected,
      &MemoryCardGame::Question2Selected, &MemoryCardGame::Answer2Selected,
      &MemoryCardGame::Question3Selected, &MemoryCardGame::Answer3Selected,
      &MemoryCardGame::Question4Selected, &MemoryCardGame::Answer4Selected,
  };
  (g.*kHandlers[card])();
}

// The scenes measured: three pairs, two pairs, four pairs, and three pairs played by ear.
struct Case {
  const char* scene;
  int setId;
};
constexpr Case kCases[] = {
    {"Memory16", 2258}, {"Memory1", 2101}, {"Memory4", 2141}, {"Memory8", 2211}};

// From the press on the set button to the frame in which the first activity takes taps: the
// scene loads, its first deal loads the faces (or clips) and the back one after another.
void BM_MemorySetOpens(benchmark::State& state) {
  const Case c = kCases[state.range(0)];
  for (auto _ : state) {
    state.PauseTiming();
    auto app = std::make_unique<MemoryApp>();
    state.ResumeTiming();
    app->Open(c.scene, c.setId);
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
  state.SetLabel(std::string(c.scene) + ": press to first activity waiting");
}
BENCHMARK(BM_MemorySetOpens)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(10);

// Frames while every card of the game turns: mismatched tries at once (each card with the
// next pair's answer), every card turning up and then down again.
void BM_FrameWhileAllCardsTurn(benchmark::State& state) {
  const Case c = kCases[state.range(0)];
  MemoryApp app;
  app.Open(c.scene, c.setId);
  MemoryCardGame& g = *app.Game(c.scene);
  const int cards = g.cardCount();
  int frames = 0;
  double cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    app.Until([&] {
      for (int k = 0; k < cards; ++k) {
        if (!Takes(g, k)) return false;
      }
      return true;
    });
    for (int k = 0; k < g.pairCount(); ++k) {
      Select(g, 2 * k);
      Select(g, (2 * k + 3) % cards);
    }
    state.ResumeTiming();
    const double start = CpuSeconds();
    for (int i = 0; i < 60; ++i) app.Frame();  // the turns up, the wait and the turns down
    cpu += CpuSeconds() - start;
    frames += 60;
  }
  state.counters["cards"] = cards;
  state.counters["cpu_ms_per_frame"] = 1e3 * cpu / frames;
  state.SetLabel(c.scene);
}
BENCHMARK(BM_FrameWhileAllCardsTurn)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(20);

// A whole set played headless by its handlers, each card as soon as it takes a tap: the CPU
// time of every frame from the first deal to the scene's end, on average.
void BM_WholeSetPlayed(benchmark::State& state) {
  const Case c = kCases[state.range(0)];
  double cpu = 0;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto app = std::make_unique<MemoryApp>();
    app->Open(c.scene, c.setId);
    MemoryCardGame* g = app->Game(c.scene);
    state.ResumeTiming();
    const double start = CpuSeconds();
    auto frame = [&] {
      app->Frame();
      ++frames;
    };
    while ((g = app->Game(c.scene)) && g->currentActivity < g->ActivityCount()) {
      for (int k = 0; k < g->cardCount(); ++k) {
        while (!Takes(*g, k)) frame();
        Select(*g, k);
        frame();
      }
      const int before = g->currentActivity;
      while ((g = app->Game(c.scene)) && g->currentActivity == before) frame();
    }
    while (app->Game(c.scene)) frame();  // the set's win until the scene is closed
    cpu += CpuSeconds() - start;
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["cpu_ms_per_frame"] = 1e3 * cpu / frames;
  state.SetLabel(c.scene);
}
BENCHMARK(BM_WholeSetPlayed)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
