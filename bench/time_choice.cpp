// The clock scenes with the longest shows, headless on the virtual clock: the reading with a
// question clock (Time5) and the three-line matching (Time4), a set of each opened to its
// first activity and a whole set played.
#include <benchmark/benchmark.h>

#include "app/activities/choice/time_scenes.h"
#include "app/activities/matching/clock_line_scenes.h"
#include "bench/bench_app.h"
#include "engine/core/scene.h"

namespace {

using namespace lumora;
using bench::App;

constexpr const char* kScene = "Time5";
constexpr int kSet = 2480;

Time5* Controller(App& app) {
  engine::Scene* s = app.engine().scenes().Get(kScene);
  return s ? s->FindFirst<Time5>() : nullptr;
}

bool Waiting(App& app) {
  Time5* c = Controller(app);
  return c && c->waiting();
}

void BM_Time5SetOpensToItsFirstActivity(benchmark::State& state) {
  App app;
  bench::OpenSetsToFirstActivity(state, app, kSet, "time", kScene, [&] { return Waiting(app); });
}
BENCHMARK(BM_Time5SetOpensToItsFirstActivity)->Unit(benchmark::kMillisecond);

void BM_Time5WholeSetPlayedCpuPerFrame(benchmark::State& state) {
  App app;
  bench::PlaySetsByTaps(state, app, kSet, "time", kScene, [&]() -> engine::GameObject* {
    if (!Waiting(app)) return nullptr;
    Time5* c = Controller(app);
    const auto& a = c->_activities[static_cast<std::size_t>(c->currentActivity)];
    return a.option1Ans ? c->option1 : a.option2Ans ? c->option2 : c->option3;
  });
}
BENCHMARK(BM_Time5WholeSetPlayedCpuPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

namespace {

using lumora::bench::App;

lumora::Time4* Matching(App& app) {
  lumora::engine::Scene* s = app.engine().scenes().Get("Time4");
  return s ? s->FindFirst<lumora::Time4>() : nullptr;
}

void BM_Time4SetOpensToItsFirstActivity(benchmark::State& state) {
  App app;
  lumora::bench::OpenSetsToFirstActivity(state, app, 2460, "time", "Time4", [&] {
    lumora::Time4* c = Matching(app);
    return c && c->waiting();
  });
}
BENCHMARK(BM_Time4SetOpensToItsFirstActivity)->Unit(benchmark::kMillisecond);

// The lines are joined through the replay handlers (as a peer's texts arrive), one line a
// frame while the activity waits.
void BM_Time4WholeSetPlayedCpuPerFrame(benchmark::State& state) {
  App app;
  lumora::bench::PlaySetsByTaps(state, app, 2460, "time", "Time4",
                                [&]() -> lumora::engine::GameObject* {
                                  lumora::Time4* c = Matching(app);
                                  if (!c || !c->waiting()) return nullptr;
                                  for (int k = 0; k < c->lineCount(); ++k) {
                                    if (c->Finished(k)) continue;
                                    const auto q = c->Question(k)->transform().position();
                                    const auto a = c->Answer(k)->transform().position();
                                    c->LineStart(k, {q.x, q.y});
                                    c->LineDraw(k, {a.x, a.y});
                                    c->LineEnd(k);
                                    break;
                                  }
                                  return nullptr;
                                });
}
BENCHMARK(BM_Time4WholeSetPlayedCpuPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
