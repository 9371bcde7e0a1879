// The maths option choice headless on the virtual clock: a set of the longest show (thirteen
// pictures an activity) opened to its first activity, and a whole set played by taps.
#include <benchmark/benchmark.h>

#include "app/activities/maths/maths_choice_scenes.h"
#include "bench/bench_app.h"
#include "engine/core/scene.h"

namespace {

using namespace lumora;
using bench::App;

constexpr const char* kScene = "MathsAddition6";
constexpr int kSet = 1036;

MathsChoice* Controller(App& app) {
  engine::Scene* s = app.engine().scenes().Get(kScene);
  return s ? s->FindFirst<MathsChoice>() : nullptr;
}

bool Waiting(App& app) {
  MathsChoice* c = Controller(app);
  return c && c->waiting();
}

void BM_MathsSetOpensToItsFirstActivity(benchmark::State& state) {
  App app;
  bench::OpenSetsToFirstActivity(state, app, kSet, "maths", kScene, [&] { return Waiting(app); });
}
BENCHMARK(BM_MathsSetOpensToItsFirstActivity)->Unit(benchmark::kMillisecond);

void BM_MathsWholeSetPlayedCpuPerFrame(benchmark::State& state) {
  App app;
  bench::PlaySetsByTaps(state, app, kSet, "maths", kScene, [&]() -> engine::GameObject* {
    if (!Waiting(app)) return nullptr;
    MathsChoice* c = Controller(app);
    const auto& a = c->_activities[static_cast<std::size_t>(c->currentActivity)];
    return a.option1Ans ? c->option1 : a.option2Ans ? c->option2 : c->option3;
  });
}
BENCHMARK(BM_MathsWholeSetPlayedCpuPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
