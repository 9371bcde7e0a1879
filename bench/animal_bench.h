#pragma once

// What the animal game benchmarks share: the real main scene with one animal game class, a
// game opened as the level map opens it until its first activity waits for answers (timed
// from the second open on, pictures cached), and a whole game played by the pointer, timed
// per frame.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "app/core/play_session.h"
#include "bench/bench_app.h"
#include "bench/line_bench.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace lumora::bench {

template <class Game>
struct AnimalMainScene : App {
  AnimalMainScene() { Frame(); }
  Game* scene() {
    engine::Scene* s = engine().scenes().Get(Game::kSceneName);
    return s ? s->template FindFirst<Game>() : nullptr;
  }
  bool waiting() {
    Game* s = scene();
    return s && s->waiting();
  }
};

// Scene load to the first activity waiting for answers, pictures cached by an earlier open.
template <class Game>
void AnimalGameOpens(benchmark::State& state, int number) {
  AnimalMainScene<Game> app;
  LineFrames run{app.engine()};
  app.services().play->OpenAnimalGame(number);
  if (!run.UntilWaiting([&] { return app.waiting(); })) state.SkipWithError("never waited");
  for (auto _ : state) {
    state.PauseTiming();
    app.scene()->Back();
    for (int i = 0; i < 600 && app.engine().scenes().IsLoaded(Game::kSceneName); ++i) {
      app.engine().Frame();
    }
    run.frames = 0;
    state.ResumeTiming();
    app.services().play->OpenAnimalGame(number);
    if (!run.UntilWaiting([&] { return app.waiting(); })) state.SkipWithError("never waited");
  }
  state.counters["frames"] = run.frames;
  state.SetLabel("virtual clock: the show's loads and fades are frames, not waits");
}

// A whole game: `play` answers each activity with the pointer, then the game's win runs until
// the scene unloads. The time divided by the frames counter is CPU time per frame.
template <class Game>
void AnimalGamePlayedPerFrame(benchmark::State& state, int number,
                              const std::function<void(LineFrames&, Game&)>& play) {
  int played = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto app = std::make_unique<AnimalMainScene<Game>>();
    LineFrames run{app->engine()};
    app->services().play->OpenAnimalGame(number);
    run.UntilWaiting([&] { return app->waiting(); });
    run.frames = 0;
    state.ResumeTiming();
    for (int a = 0; Game* s = app->scene(); ++a) {
      if (a >= s->ActivityCount() || !run.UntilWaiting([&] { return app->waiting(); })) break;
      play(run, *s);
    }
    while (app->engine().scenes().IsLoaded(Game::kSceneName) && run.frames < 20000) run.Frame();
    state.PauseTiming();
    played = run.frames;
    app.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = played;
}

}  // namespace lumora::bench
