// The four-line scenes on the real main scene, headless (PreMaths7 and Matching3): a set opened
// to its first activity, and a whole set played by drawing its lines with the pointer (a Draw
// text sent on every held frame), measured per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>

#include "app/activities/matching/matching_scenes.h"
#include "app/activities/premaths/premaths_line_scenes.h"
#include "app/core/panel_navigation.h"
#include "app/core/play_session.h"
#include "bench/bench_app.h"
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

template <class Scene>
struct MainScene : bench::App {
  std::string category;
  MainScene(std::string categoryKey) : category(std::move(categoryKey)) {
    services().navigation->CloseHomePanel();
    if (category == "premaths") {
      services().navigation->OpenCategoryPreMathsPanel();
    } else {
      services().navigation->OpenCategoryMatchingPanel();
    }
    engine().Frame();
  }
  Scene* scene() {
    engine::Scene* s = engine().scenes().Get(Scene::kSceneName);
    return s ? s->template FindFirst<Scene>() : nullptr;
  }
  void OpenSet(int setId) {
    services().play->singleSetMode = true;
    services().play->OpenSetSingleMode(setId, category);
  }
  // Frames until the scene's activity waits for answers; false after a minute of app time.
  bool FramesUntilWaiting(engine::FrameBuilder& builder, engine::DrawList& list, int& frames) {
    for (int i = 0; i < 3600; ++i) {
      if (Scene* s = scene(); s && s->waiting()) return true;
      engine().Frame();
      builder.Build(list);
      ++frames;
    }
    return false;
  }
  engine::Vec2 Screen(engine::GameObject* go) {
    return *engine::Physics2D::WorldToScreen(engine(), go->transform().position());
  }
};

// Scene load to the first activity waiting for answers, pictures cached by an earlier open.
template <class Scene>
void SetOpens(benchmark::State& state, const char* category, int setId) {
  MainScene<Scene> app(category);
  engine::FrameBuilder builder(app.engine());
  engine::DrawList list;
  int frames = 0;
  app.OpenSet(setId);
  if (!app.FramesUntilWaiting(builder, list, frames)) state.SkipWithError("never waited");
  for (auto _ : state) {
    state.PauseTiming();
    app.scene()->Back();
    for (int i = 0; i < 600 && app.engine().scenes().IsLoaded(Scene::kSceneName); ++i) {
      app.engine().Frame();
    }
    app.engine().Frame();
    frames = 0;
    state.ResumeTiming();
    app.OpenSet(setId);
    if (!app.FramesUntilWaiting(builder, list, frames)) state.SkipWithError("never waited");
  }
  state.counters["frames"] = frames;
  state.SetLabel("virtual clock: the show's loads and fades are frames, not waits");
}
void BM_PreMaths7SetOpens(benchmark::State& state) { SetOpens<PreMaths7>(state, "premaths", 671); }
void BM_Matching3SetOpens(benchmark::State& state) { SetOpens<Matching3>(state, "matching", 1561); }
BENCHMARK(BM_PreMaths7SetOpens)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Matching3SetOpens)->Unit(benchmark::kMillisecond)->Iterations(10);

// A whole set: every line of every activity drawn over 12 held frames, then the set's win,
// until the scene unloads. The CPU time divided by the frames counter is the time a frame.
template <class Scene>
void SetPlayed(benchmark::State& state, const char* category, int setId) {
  for (auto _ : state) {
    state.PauseTiming();
    auto app = std::make_unique<MainScene<Scene>>(category);
    engine::FrameBuilder builder(app->engine());
    engine::DrawList list;
    int frames = 0;
    app->OpenSet(setId);
    app->FramesUntilWaiting(builder, list, frames);
    frames = 0;
    state.ResumeTiming();
    auto& input = app->engine().input();
    const int activities = app->scene() ? app->scene()->ActivityCount() : 0;
    for (int a = 0; a < activities; ++a) {
      if (!app->FramesUntilWaiting(builder, list, frames)) break;
      Scene* s = app->scene();
      for (int k = 0; k < s->lineCount(); ++k) {
        const engine::Vec2 from = app->Screen(s->Question(k));
        const engine::Vec2 to = app->Screen(s->Answer(k));
        input.QueuePointerDown(from);
        app->engine().Frame();
        builder.Build(list);
        for (int i = 1; i <= 12; ++i) {
          input.QueuePointerMove(from + (to - from) * (static_cast<float>(i) / 12));
          app->engine().Frame();
          builder.Build(list);
        }
        input.QueuePointerUp(to);
        app->engine().Frame();
        builder.Build(list);
        frames += 14;
      }
    }
    while (app->engine().scenes().IsLoaded(Scene::kSceneName) && frames < 20000) {
      app->engine().Frame();
      builder.Build(list);
      ++frames;
    }
    state.PauseTiming();
    state.counters["frames"] = frames;
    app.reset();
    state.ResumeTiming();
  }
}
void BM_PreMaths7SetPlayed(benchmark::State& state) {
  SetPlayed<PreMaths7>(state, "premaths", 672);
}
void BM_Matching3SetPlayed(benchmark::State& state) {
  SetPlayed<Matching3>(state, "matching", 1562);
}
BENCHMARK(BM_PreMaths7SetPlayed)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Matching3SetPlayed)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
