#pragma once

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_main_scene.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/world2d/physics_2d.h"

namespace lumora::bench {

// The main scene on a headless engine with a throw-away data folder, stepped frame by frame.
struct App : BenchMainScene {
  App() : BenchMainScene("app") {}
  template <class F>
  void StepUntil(F done, int maxFrames = 100000) {
    for (int i = 0; i < maxFrames && !done(); ++i) engine->Frame();
  }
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

// Plays one set of a scene per iteration: before each frame `move()` may give input, stepping
// frames of its own and returning how many; reports the CPU time per frame and the frames a set
// takes.
template <class State, class Move>
void PlaySets(State& state, App& app, int setId, const char* category, const char* scene,
              Move move) {
  long frames = 0;
  double cpu = 0;
  for (auto _ : state) {
    app.gm->singleSetMode = true;
    app.gm->OpenSetSingleMode(setId, category);
    const auto start = std::clock();
    long f = 0;
    while (app.engine->scenes().IsLoading(scene) || app.engine->scenes().IsLoaded(scene)) {
      f += move();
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

// Plays one set of a scene per iteration by tapping, each frame, the object `rightObject`
// names (nullptr: nothing to tap yet).
template <class State, class Right>
void PlaySetsByTaps(State& state, App& app, int setId, const char* category, const char* scene,
                    Right rightObject) {
  PlaySets(state, app, setId, category, scene, [&]() -> long {
    if (engine::GameObject* right = rightObject()) {
      auto p = engine::Physics2D::WorldToScreen(*app.engine, right->transform().position());
      app.engine->input().QueuePointerDown(*p);
      app.engine->input().QueuePointerUp(*p);
    }
    return 0;
  });
}

}  // namespace lumora::bench
