// Opening the largest category menu (maths: six levels, 300 set buttons) in the real main
// scene, and drawing its first frame.
#include "app/shell/category_menu.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/app.h"
#include "app/core/game_manager.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_builder.h"

namespace {

using namespace lumora;

// The main scene on the headless engine, at home, with a data folder of its own.
struct MainScene {
  std::filesystem::path dataDir;
  engine::HeadlessBackend* backend = nullptr;
  std::unique_ptr<engine::Engine> engine;
  GameManager* gm = nullptr;

  MainScene() {
    dataDir = std::filesystem::temp_directory_path() /
              ("lumora-bench-menu-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(dataDir);
    auto b = std::make_unique<engine::HeadlessBackend>(engine::ScreenSize{1920, 1080});
    backend = b.get();
    engine = std::make_unique<engine::Engine>(
        std::move(b), engine::EngineOptions{.contentDir = DefaultContentDir(),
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
    gm->OpenLibrary();
    engine->Frame();
  }
  ~MainScene() {
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }
};

// The frame's CPU work: the engine's step and the draw list the window's renderer is handed.
void OpenAndDraw(MainScene& app, engine::FrameBuilder& builder, engine::DrawList& list) {
  app.gm->OpenCategoryMathsPanel();
  app.engine->Frame();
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
    engine::FrameBuilder builder(*app->engine);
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
  engine::FrameBuilder builder(*app.engine);
  engine::DrawList list;
  OpenAndDraw(app, builder, list);
  for (auto _ : state) {
    state.PauseTiming();
    app.gm->CloseCategoryMathsPanel();
    app.engine->Frame();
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
    engine::FrameBuilder builder(*app->engine);
    engine::DrawList list;
    OpenAndDraw(*app, builder, list);
    auto* menu = app->engine->scenes().FindFirst<CategoryMathsManager>();
    state.ResumeTiming();
    menu->OpenLevelPanel(std::size_t{0});
    while (!menu->levelPanels[0]->activeSelf()) app->engine->Frame();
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
