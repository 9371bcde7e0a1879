// The clock reading with a question clock (Time5) headless on the virtual clock: a set opened
// to its first activity, and a whole set played by taps.
#include <benchmark/benchmark.h>

#include "app/activities/choice/time_scenes.h"
#include "bench/headless_app.h"
#include "engine/core/scene.h"

namespace {

using namespace lumora;
using bench::App;

constexpr const char* kScene = "Time5";
constexpr int kSet = 2480;

Time5* Controller(App& app) {
  engine::Scene* s = app.engine->scenes().Get(kScene);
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
