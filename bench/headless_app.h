#pragma once

#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "app/app.h"
#include "app/core/game_manager.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/world2d/physics_2d.h"

namespace lumora::bench {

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

// Opens one set per iteration and steps until its first activity waits (`waiting`), timing
// that alone; the scene is closed untimed.
template <class State, class Waiting>
void OpenSetsToFirstActivity(State& state, App& app, int setId, const char* category,
                             const char* scene, Waiting waiting) {
  for (auto _ : state) {
    state.PauseTiming();
    app.gm->singleSetMode = true;
    state.ResumeTiming();
    app.gm->OpenSetSingleMode(setId, category);
    app.StepUntil(waiting);
    state.PauseTiming();
    app.gm->CloseActivitySet(scene);
    app.StepUntil([&] { return !app.engine->scenes().Get(scene); });
    state.ResumeTiming();
  }
}

// Plays one set of a scene per iteration by tapping, each frame, the object `rightObject`
// names (nullptr: nothing to tap yet), and reports the CPU time per frame and the frames a set
// takes.
template <class State, class Right>
void PlaySetsByTaps(State& state, App& app, int setId, const char* category, const char* scene,
                    Right rightObject) {
  long frames = 0;
  double cpu = 0;
  for (auto _ : state) {
    app.gm->singleSetMode = true;
    app.gm->OpenSetSingleMode(setId, category);
    const auto start = std::clock();
    long f = 0;
    while (app.engine->scenes().IsLoading(scene) || app.engine->scenes().IsLoaded(scene)) {
      if (engine::GameObject* right = rightObject()) {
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

}  // namespace lumora::bench
