// The app's controller and scenes, headless on the virtual clock: the level counters, the
// preloads, opening a set to its first activity, and a whole set played.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/activities/choice/identify_scenes.h"
#include "app/activities/common/levels.h"
#include "app/core/media_speech.h"
#include "app/core/progress.h"
#include "bench/bench_app.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/physics_2d.h"

namespace {

using namespace lumora;
using bench::App;

// The done list gets the first 1551 ids in the order of kLevels. Once it is full the inner loop
// stops at once for each remaining range, so later levels add nothing.
void BM_DoneCountersFrom1551Ids(benchmark::State& state) {
  App app;
  std::vector<int> ids;
  for (const LevelRange& l : kLevels) {
    for (int id = l.first; id <= l.last && ids.size() < 1551; ++id) ids.push_back(id);
  }
  Progress& progress = *app.services().progress;
  progress.doneSetIds = ids;
  int& animalsDone = progress.levelCounters.Done("inAnimals");
  for (auto _ : state) {
    // Zeroed before each count, so every iteration starts from the same counters; this reset is
    // part of the measured time.
    for (std::size_t i = 0; i < kLevels.size(); ++i) progress.levelCounters.Done(i) = 0;
    progress.GetDoneSetsCountForLevels();
    benchmark::DoNotOptimize(animalsDone);
  }
}
BENCHMARK(BM_DoneCountersFrom1551Ids)->Unit(benchmark::kMicrosecond);

// Building and tearing down the App are timed along with the frames, as a preload can be watched
// only once per App.
void BM_WholePreload(benchmark::State& state) {
  for (auto _ : state) {
    App app;
    app.FramesUntil([&] {
      return app.services().media->downloadedAnimations &&
             app.services().media->alphabetsAnimLoaded;
    });
    benchmark::DoNotOptimize(app.services().media->counter);
  }
}
BENCHMARK(BM_WholePreload)->Unit(benchmark::kMillisecond)->Iterations(3);

// Looked up anew on each call, because the scene is closed and opened again between iterations and
// a kept pointer would dangle. Null while the scene is not loaded.
IdentifyAnimals1* Controller(App& app) {
  engine::Scene* s = app.engine().scenes().Get("IdentifyAnimals1");
  return s ? s->FindFirst<IdentifyAnimals1>() : nullptr;
}

// The null test comes first: this is polled from the frames before the scene exists. After that,
// no right answer may be standing and the first option's collider must be on.
bool Waiting(App& app) {
  IdentifyAnimals1* c = Controller(app);
  return c && !IdentifyAnimals1::correct && c->option1->Get<engine::BoxCollider2D>()->enabled();
}

void BM_SetOpensToItsFirstActivity(benchmark::State& state) {
  App app;
  bench::OpenSetsToFirstActivity(state, app, 1201, "identifynouns", "IdentifyAnimals1",
                                 [&] { return Waiting(app); });
}
BENCHMARK(BM_SetOpensToItsFirstActivity)->Unit(benchmark::kMillisecond);

void BM_WholeSetPlayedCpuPerFrame(benchmark::State& state) {
  App app;
  bench::PlaySetsByTaps(
      state, app, 1201, "identifynouns", "IdentifyAnimals1", [&]() -> engine::GameObject* {
        // With nullptr PlaySetsByTaps queues no tap and just runs the frame.
        if (!Waiting(app)) return nullptr;
        IdentifyAnimals1* c = Controller(app);
        const auto& a = c->_activities[static_cast<std::size_t>(c->currentActivity)];
        // The third option is taken by elimination, without reading a flag of its own.
        return a.option1Ans ? c->option1 : a.option2Ans ? c->option2 : c->option3;
      });
}
BENCHMARK(BM_WholeSetPlayedCpuPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
