#pragma once

// What the benchmarks measure on: the tests' main scene (TestApp) as the program runs it, its
// own voice and mirroring channel, a throw-away data folder, the splash done; and the ways
// they time it.
#include <benchmark/benchmark.h>

#include <ctime>
#include <stdexcept>

#include "app/core/panel_navigation.h"
#include "app/core/play_session.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_builder.h"
#include "engine/world2d/physics_2d.h"
#include "tests/support/test_app.h"

namespace lumora::bench {

struct App : testing::TestApp {
  explicit App(engine::ScreenSize size = {1920, 1080}) : TestApp(AsTheProgramRuns{}, size) {
    services().navigation->SplashScreenFinished();
  }
  // The component of class T in its scene (T::kSceneName) while that is loaded.
  template <class T>
  T* SceneOf() {
    engine::Scene* s = scenes().Get(T::kSceneName);
    return s ? s->FindFirst<T>() : nullptr;
  }
  // Frames until done holds; throws when it still does not after `most` frames.
  template <class F>
  void FramesUntil(F done, int most = 100000) {
    for (int i = 0; i < most && !done(); ++i) Frame();
    if (!done()) throw std::runtime_error("never happened");
  }
  // Shows a panel and runs a second of frames, so that it stands still.
  void Show(engine::GameObject* panel) {
    panel->SetActive(true);
    Step(1);
    backend().DrawFrame(engine());  // texts drawn once, as on any later frame
  }
  // A pointer press and release queued at a world object, taken on the next frame.
  void QueueTap(engine::GameObject& object) {
    const auto at = engine::Physics2D::WorldToScreen(engine(), object.transform().position());
    PointerDown(*at);
    PointerUp(*at);
  }
};

// A frame of the scene as it stands, with its draw list built, per iteration.
template <class State>
void MeasureFrames(State& state, App& app) {
  engine::FrameBuilder builder(app.engine());
  engine::DrawList list;
  for (auto _ : state) {
    app.Frame();
    builder.Build(list);
    benchmark::DoNotOptimize(list.items.data());
  }
  state.counters["items"] = static_cast<double>(list.items.size());
}

// Opens one set per iteration and steps until its first activity waits (`waiting`), timing
// that alone; the scene is closed untimed.
template <class State, class Waiting>
void OpenSetsToFirstActivity(State& state, App& app, int setId, const char* category,
                             const char* scene, Waiting waiting) {
  for (auto _ : state) {
    state.PauseTiming();
    app.services().play->singleSetMode = true;
    state.ResumeTiming();
    app.services().play->OpenSetSingleMode(setId, category);
    app.FramesUntil(waiting);
    state.PauseTiming();
    app.services().play->CloseActivitySet(scene);
    app.FramesUntil([&] { return !app.scenes().Get(scene); });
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
    app.services().play->singleSetMode = true;
    app.services().play->OpenSetSingleMode(setId, category);
    const auto start = std::clock();
    long f = 0;
    while (app.scenes().IsLoading(scene) || app.scenes().IsLoaded(scene)) {
      f += move();
      app.Frame();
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
    if (engine::GameObject* right = rightObject()) app.QueueTap(*right);
    return 0;
  });
}

}  // namespace lumora::bench
