// The animal line games on the real main scene, headless: an AnimalsIntermediateSet16To18 game
// opened as the level map opens it, to its first activity waiting for answers, and a whole game
// played by drawing its four lines with the pointer, measured per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/activities/animals/animal_line_scenes.h"
#include "bench/bench_main_scene.h"
#include "bench/line_bench.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace {

using namespace lumora;
using Game = AnimalsIntermediateSet16To18;

struct MainScene : bench::BenchMainScene {
  MainScene() : BenchMainScene("animals") { engine->Frame(); }
  Game* scene() {
    engine::Scene* s = engine->scenes().Get(Game::kSceneName);
    return s ? s->FindFirst<Game>() : nullptr;
  }
  bool waiting() {
    Game* s = scene();
    return s && s->waiting();
  }
};

// Scene load to the first activity waiting for answers, pictures cached by an earlier open.
void BM_AnimalFourLinesGameOpens(benchmark::State& state) {
  MainScene app;
  bench::LineFrames run{*app.engine};
  app.gm->OpenAnimalGame(70);
  if (!run.UntilWaiting([&] { return app.waiting(); })) state.SkipWithError("never waited");
  for (auto _ : state) {
    state.PauseTiming();
    app.scene()->Back();
    for (int i = 0; i < 600 && app.engine->scenes().IsLoaded(Game::kSceneName); ++i) {
      app.engine->Frame();
    }
    run.frames = 0;
    state.ResumeTiming();
    app.gm->OpenAnimalGame(70);
    if (!run.UntilWaiting([&] { return app.waiting(); })) state.SkipWithError("never waited");
  }
  state.counters["frames"] = run.frames;
  state.SetLabel("virtual clock: the show's loads and fades are frames, not waits");
}
BENCHMARK(BM_AnimalFourLinesGameOpens)->Unit(benchmark::kMillisecond)->Iterations(10);

// A whole game: every line of every activity drawn over 12 held frames, then the game's win,
// until the scene unloads. The time divided by the frames counter is CPU time per frame.
void BM_AnimalFourLinesGamePlayedPerFrame(benchmark::State& state) {
  int played = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto app = std::make_unique<MainScene>();
    bench::LineFrames run{*app->engine};
    app->gm->OpenAnimalGame(71);
    run.UntilWaiting([&] { return app->waiting(); });
    run.frames = 0;
    state.ResumeTiming();
    for (int a = 0; Game* s = app->scene(); ++a) {
      if (a >= s->ActivityCount() || !run.UntilWaiting([&] { return app->waiting(); })) break;
      for (int k = 0; k < s->lineCount(); ++k) run.DrawLine(s->Question(k), s->Answer(k));
    }
    while (app->engine->scenes().IsLoaded(Game::kSceneName) && run.frames < 20000) run.Frame();
    state.PauseTiming();
    played = run.frames;
    app.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = played;
}
BENCHMARK(BM_AnimalFourLinesGamePlayedPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
