#pragma once

// The real main scene on a headless engine at 1920x1080, with a throw-away data folder and
// the splash done: what the benches of the shell's screens measure on.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/app.h"
#include "app/core/game_manager.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_builder.h"

namespace lumora::bench {

struct MainScene {
  engine::HeadlessBackend* backend;
  std::unique_ptr<engine::Engine> engine;
  std::filesystem::path data;
  GameManager* gm = nullptr;

  explicit MainScene(const std::string& name)
      : data(std::filesystem::temp_directory_path() / ("lumora-bench-" + name)) {
    std::filesystem::create_directories(data);
    auto b = std::make_unique<engine::HeadlessBackend>(engine::ScreenSize{1920, 1080});
    backend = b.get();
    engine = std::make_unique<engine::Engine>(
        std::move(b), engine::EngineOptions{.contentDir = DefaultContentDir(),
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
  }
  ~MainScene() {
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
  }
  // Shows a panel and runs a second of frames, so that it stands still.
  void Show(engine::GameObject* panel) {
    panel->SetActive(true);
    for (int i = 0; i < 60; ++i) engine->Frame();
    backend->DrawFrame(*engine);  // texts drawn once, as on any later frame
  }
};

// A frame of the scene as it stands, with its draw list built, per iteration.
template <class State>
void MeasureFrames(State& state, MainScene& scene) {
  engine::FrameBuilder builder(*scene.engine);
  engine::DrawList list;
  for (auto _ : state) {
    scene.engine->Frame();
    builder.Build(list);
    benchmark::DoNotOptimize(list.items.data());
  }
  state.counters["items"] = static_cast<double>(list.items.size());
}

}  // namespace lumora::bench
