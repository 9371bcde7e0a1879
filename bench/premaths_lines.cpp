// The line scenes on the real main scene, headless: a PreMaths7 set opened to its first
// activity, and a whole set played by drawing its lines with the pointer (a Draw text sent on
// every held frame), measured per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/activities/premaths/premaths_line_scenes.h"
#include "bench/bench_main_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/main/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_builder.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/physics_2d.h"

namespace {

using namespace lumora;

struct MainScene : bench::BenchMainScene {
  MainScene() : BenchMainScene("lines") {
    gm->CloseHomePanel();
    gm->OpenCategoryPreMathsPanel();
    engine->Frame();
  }
  PreMaths7* scene() {
    engine::Scene* s = engine->scenes().Get(PreMaths7::kSceneName);
    return s ? s->FindFirst<PreMaths7>() : nullptr;
  }
  void OpenSet(int setId) {
    gm->singleSetMode = true;
    gm->OpenSetSingleMode(setId, "premaths");
  }
  // Frames until the scene's activity waits for answers; false after a minute of app time.
  bool FramesUntilWaiting(engine::FrameBuilder& builder, engine::DrawList& list, int& frames) {
    for (int i = 0; i < 3600; ++i) {
      if (PreMaths7* s = scene(); s && s->waiting()) return true;
      engine->Frame();
      builder.Build(list);
      ++frames;
    }
    return false;
  }
  engine::Vec2 Screen(engine::GameObject* go) {
    return *engine::Physics2D::WorldToScreen(*engine, go->transform().position());
  }
};

// Scene load to the first activity waiting for answers, pictures cached by an earlier open.
void BM_PreMaths7SetOpens(benchmark::State& state) {
  MainScene app;
  engine::FrameBuilder builder(*app.engine);
  engine::DrawList list;
  int frames = 0;
  app.OpenSet(671);
  if (!app.FramesUntilWaiting(builder, list, frames)) state.SkipWithError("never waited");
  for (auto _ : state) {
    state.PauseTiming();
    app.scene()->Back();
    for (int i = 0; i < 600 && app.engine->scenes().IsLoaded("PreMaths7"); ++i) {
      app.engine->Frame();
    }
    app.gm->OpenCategoryPreMathsPanel();
    app.engine->Frame();
    frames = 0;
    state.ResumeTiming();
    app.OpenSet(671);
    if (!app.FramesUntilWaiting(builder, list, frames)) state.SkipWithError("never waited");
  }
  state.counters["frames"] = frames;
  state.SetLabel("virtual clock: the show's loads and fades are frames, not waits");
}
BENCHMARK(BM_PreMaths7SetOpens)->Unit(benchmark::kMillisecond)->Iterations(10);

// A whole set: every line of every activity drawn over 12 held frames, then the set's win,
// until the scene unloads. The figure is CPU time per frame.
void BM_PreMaths7SetPlayedPerFrame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto app = std::make_unique<MainScene>();
    engine::FrameBuilder builder(*app->engine);
    engine::DrawList list;
    int frames = 0;
    app->OpenSet(672);
    app->FramesUntilWaiting(builder, list, frames);
    frames = 0;
    state.ResumeTiming();
    auto& input = app->engine->input();
    for (int a = 0; a < 5; ++a) {
      if (!app->FramesUntilWaiting(builder, list, frames)) break;
      PreMaths7* s = app->scene();
      for (int k = 0; k < s->lineCount(); ++k) {
        const engine::Vec2 from = app->Screen(s->Question(k));
        const engine::Vec2 to = app->Screen(s->Answer(k));
        input.QueuePointerDown(from);
        app->engine->Frame();
        builder.Build(list);
        for (int i = 1; i <= 12; ++i) {
          input.QueuePointerMove(from + (to - from) * (static_cast<float>(i) / 12));
          app->engine->Frame();
          builder.Build(list);
        }
        input.QueuePointerUp(to);
        app->engine->Frame();
        builder.Build(list);
        frames += 14;
      }
    }
    while (app->engine->scenes().IsLoaded("PreMaths7") && frames < 20000) {
      app->engine->Frame();
      builder.Build(list);
      ++frames;
    }
    state.PauseTiming();
    state.counters["frames"] = frames;
    app.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PreMaths7SetPlayedPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
