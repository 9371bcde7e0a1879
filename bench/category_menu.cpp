// Opening the largest category menu (maths: six levels, 300 set buttons) in the real main
// scene, and drawing its first frame.
#include "app/shell/category_menu.h"

#include <benchmark/benchmark.h>

#include <memory>

#include "app/core/panel_navigation.h"
#include "bench/bench_app.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_builder.h"

namespace {

using namespace lumora;

// The main scene on the headless engine, at the library.
struct MainScene : bench::App {
  MainScene() {
    services().navigation->OpenLibrary();
    Frame();
  }
};

// The frame's CPU work: the engine's step and the draw list the window's renderer is handed.
void OpenAndDraw(MainScene& app, engine::FrameBuilder& builder, engine::DrawList& list) {
  app.services().navigation->OpenCategoryMathsPanel();
  app.engine().Frame();
  builder.Build(list);
  benchmark::DoNotOptimize(list.items.data());
}

// The first opening after start-up: every object of the menu wakes and every label is drawn
// for the first time. Its row pictures load on the asset worker; headless, the frame waits
// for them (wall time), a window does not (they show a frame or two later): the CPU time is
// the main thread's share.
void BM_MathsMenuFirstOpening(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto app = std::make_unique<MainScene>();
    engine::FrameBuilder builder(app->engine());
    engine::DrawList list;
    state.ResumeTiming();
    OpenAndDraw(*app, builder, list);
    state.PauseTiming();
    state.counters["items"] = static_cast<double>(list.items.size());
    app.reset();
    state.ResumeTiming();
  }
  state.SetLabel("open + first frame, 1920x1080");
}
BENCHMARK(BM_MathsMenuFirstOpening)->Unit(benchmark::kMillisecond)->Iterations(15);

// A later opening: back from the library to the menu.
void BM_MathsMenuReopening(benchmark::State& state) {
  MainScene app;
  engine::FrameBuilder builder(app.engine());
  engine::DrawList list;
  OpenAndDraw(app, builder, list);
  for (auto _ : state) {
    state.PauseTiming();
    app.services().navigation->CloseCategoryMathsPanel();
    app.engine().Frame();
    state.ResumeTiming();
    OpenAndDraw(app, builder, list);
  }
  state.counters["items"] = static_cast<double>(list.items.size());
}
BENCHMARK(BM_MathsMenuReopening)->Unit(benchmark::kMillisecond);

// Expanding a level of 60 set buttons: from the press to the frame that first shows them
// (the panel comes on 0.1 s after the press; the frames before it are the menu's bars).
void BM_MathsMenuFirstExpand(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto app = std::make_unique<MainScene>();
    engine::FrameBuilder builder(app->engine());
    engine::DrawList list;
    OpenAndDraw(*app, builder, list);
    auto* menu = app->engine().scenes().FindFirst<CategoryMathsManager>();
    state.ResumeTiming();
    menu->OpenLevelPanel(std::size_t{0});
    while (!menu->levelPanels[0]->activeSelf()) app->engine().Frame();
    builder.Build(list);
    benchmark::DoNotOptimize(list.items.data());
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
  state.SetLabel("press to first frame with the set buttons, about 7 frames");
}
BENCHMARK(BM_MathsMenuFirstExpand)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace
