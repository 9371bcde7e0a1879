// The sums joined by lines (MathsAddition7, its board of three sums and three results, eleven
// pictures a show), headless on the virtual clock: a set opened to its first activity, and a
// whole set played by drawing each line with the pointer over 12 held frames (a Draw text sent
// every held frame), measured per frame.
#include <benchmark/benchmark.h>

#include <ctime>

#include "app/activities/maths/maths_line_scenes.h"
#include "app/core/panel_navigation.h"
#include "app/core/play_session.h"
#include "bench/bench_app.h"
#include "bench/line_bench.h"
#include "engine/core/scene.h"

namespace {

using namespace lumora;
using bench::App;

constexpr const char* kScene = "MathsAddition7";
constexpr int kSet = 1060;

MathsAddition7* Controller(App& app) {
  engine::Scene* s = app.engine().scenes().Get(kScene);
  return s ? s->FindFirst<MathsAddition7>() : nullptr;
}

bool Waiting(App& app) {
  MathsAddition7* c = Controller(app);
  return c && c->waiting();
}

void BM_MathsLinesSetOpensToItsFirstActivity(benchmark::State& state) {
  App app;
  app.services().navigation->CloseHomePanel();
  app.services().navigation->OpenCategoryMathsPanel();
  bench::OpenSetsToFirstActivity(state, app, kSet, "maths", kScene, [&] { return Waiting(app); });
}
BENCHMARK(BM_MathsLinesSetOpensToItsFirstActivity)->Unit(benchmark::kMillisecond);

void BM_MathsLinesWholeSetPlayedCpuPerFrame(benchmark::State& state) {
  long frames = 0;
  double cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      App app;
      app.services().navigation->CloseHomePanel();
      app.services().navigation->OpenCategoryMathsPanel();
      bench::LineFrames draw{app.engine()};
      state.ResumeTiming();
      const std::clock_t start = std::clock();
      app.services().play->singleSetMode = true;
      app.services().play->OpenSetSingleMode(kSet, "maths");
      for (int a = 0; a < 5; ++a) {
        if (!draw.UntilWaiting([&] { return Waiting(app); })) break;
        MathsAddition7* c = Controller(app);
        for (int k = 0; k < c->lineCount(); ++k) draw.DrawLine(c->Question(k), c->Answer(k));
      }
      for (int i = 0; i < 20000 && app.engine().scenes().IsLoaded(kScene); ++i) draw.Frame();
      cpu += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
      frames += draw.frames;
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["cpu_ms_per_frame"] = frames ? cpu * 1000.0 / static_cast<double>(frames) : 0;
  state.counters["frames_per_set"] =
      static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MathsLinesWholeSetPlayedCpuPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
