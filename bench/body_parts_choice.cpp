// The body-parts choice with the most pictures, headless on the virtual clock: a five-part set
// (BodyParts4, two right parts an activity) opened to its first activity and played whole.
#include "app/activities/bodyparts/body_parts_choice.h"

#include <benchmark/benchmark.h>

#include "bench/bench_app.h"
#include "engine/core/scene.h"

namespace {

using namespace lumora;
using bench::App;

constexpr const char* kScene = "BodyParts4";
constexpr int kSet = 1818;

BodyParts4* Controller(App& app) {
  engine::Scene* s = app.engine().scenes().Get(kScene);
  return s ? s->FindFirst<BodyParts4>() : nullptr;
}

bool Waiting(App& app) {
  BodyParts4* c = Controller(app);
  return c && c->waiting();
}

void BM_BodyParts4SetOpensToItsFirstActivity(benchmark::State& state) {
  App app;
  bench::OpenSetsToFirstActivity(state, app, kSet, "bodyparts", kScene,
                                 [&] { return Waiting(app); });
}
BENCHMARK(BM_BodyParts4SetOpensToItsFirstActivity)->Unit(benchmark::kMillisecond);

void BM_BodyParts4WholeSetPlayedCpuPerFrame(benchmark::State& state) {
  App app;
  bench::PlaySetsByTaps(state, app, kSet, "bodyparts", kScene, [&]() -> engine::GameObject* {
    if (!Waiting(app)) return nullptr;
    BodyParts4* c = Controller(app);
    const auto& a = c->_activities[static_cast<std::size_t>(c->currentActivity)];
    engine::GameObject* options[] = {c->option1, c->option2, c->option3, c->option4, c->option5};
    for (int k = 0; k < 5; ++k) {
      if (a.Answer(k)) return options[k];
    }
    return nullptr;
  });
}
BENCHMARK(BM_BodyParts4WholeSetPlayedCpuPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
