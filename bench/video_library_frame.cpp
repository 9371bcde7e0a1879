// One frame of the video library's busiest screens, on the real main scene: the animal-games
// level map (54 games on a trail) and the playlist screen with 24 items.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/core/game_manager.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_builder.h"

namespace {

using namespace lumora;

struct MainScene {
  engine::HeadlessBackend* backend;
  std::unique_ptr<engine::Engine> engine;
  std::filesystem::path data = std::filesystem::temp_directory_path() / "lumora-bench-video";
  GameManager* gm = nullptr;

  MainScene() {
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

void Measure(benchmark::State& state, MainScene& scene) {
  engine::FrameBuilder builder(*scene.engine);
  engine::DrawList list;
  for (auto _ : state) {
    scene.engine->Frame();
    builder.Build(list);
    benchmark::DoNotOptimize(list.items.data());
  }
  state.counters["items"] = static_cast<double>(list.items.size());
}

void BM_LevelMapFrame(benchmark::State& state) {
  MainScene scene;
  scene.gm->gamesLevel = "Basic";
  scene.gm->OpenLevelMap();
  scene.Show(scene.gm->levelPanel);
  Measure(state, scene);
}
BENCHMARK(BM_LevelMapFrame)->Unit(benchmark::kMicrosecond);

void BM_PlaylistFrame(benchmark::State& state) {
  MainScene scene;
  std::vector<std::shared_ptr<ObjectModel>> objects;
  for (int i = 0; i < 24; ++i) {
    auto o = std::make_shared<ObjectModel>();
    o->name = "Video " + std::to_string(i + 1);
    objects.push_back(o);
  }
  scene.gm->categoryObjects = objects;
  scene.Show(scene.engine->scenes().Get(kMainSceneName)->Find("Canvas/PlaylistPanel"));
  Measure(state, scene);
}
BENCHMARK(BM_PlaylistFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
