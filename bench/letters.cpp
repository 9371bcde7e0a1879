// The letter scenes, headless on the virtual clock: a set of each opened to its first
// activity, and a whole set played by pointer, the frames while the 26 letter clips load
// included.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <memory>

#include "app/activities/letters/alphabets_basic_set1_to52.h"
#include "app/activities/letters/alphabets_intermediate_set1_to32.h"
#include "app/activities/letters/alphabets_intermediate_set33_to44.h"
#include "app/app.h"
#include "app/core/game_manager.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/main/engine.h"
#include "engine/world2d/physics_2d.h"

namespace {

using namespace lumora;
using Spot = AlphabetsBasicSet1To52;
using Words = AlphabetsIntermediateSet1To32;
using Identify = AlphabetsIntermediateSet33To44;

// The main scene on a headless engine with a throw-away data folder.
struct App {
  App() {
    data = std::filesystem::temp_directory_path() /
           ("lumora-bench-letters-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    engine =
        std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>(),
                                         engine::EngineOptions{.contentDir = DefaultContentDir(),
                                                               .assetsDir = DefaultAssetsDir(),
                                                               .dataDir = data,
                                                               .configDir = data,
                                                               .headless = true});
    RegisterAppComponents(engine->registry());
    engine->scenes().LoadAdditive(kMainSceneName);
    engine->Frame();
    engine->Frame();
    gm = engine->scenes().FindFirst<GameManager>();
    gm->SplashScreenFinished();
    gm->CloseHomePanel();
    gm->OpenCategoryAlphabetsPanel();
    gm->singleSetMode = true;
  }
  ~App() {
    engine.reset();
    std::filesystem::remove_all(data);
  }
  template <class F>
  void StepUntil(F done, int maxFrames = 100000) {
    for (int i = 0; i < maxFrames && !done(); ++i) engine->Frame();
  }
  template <class T = Spot>
  T* Scene() {
    engine::Scene* s = engine->scenes().Get(T::kSceneName);
    return s ? s->template FindFirst<T>() : nullptr;
  }
  template <class T = Spot>
  bool Open() const {
    return engine->scenes().IsLoading(T::kSceneName) || engine->scenes().IsLoaded(T::kSceneName);
  }
  engine::Vec2 ScreenOf(engine::GameObject* go) {
    return *engine::Physics2D::WorldToScreen(*engine, go->transform().position());
  }
  std::filesystem::path data;
  std::unique_ptr<engine::Engine> engine;
  GameManager* gm = nullptr;
};

// A set of scene T opened to its first activity.
template <class T>
void OpensToItsFirstActivity(benchmark::State& state, int setId) {
  App app;
  for (auto _ : state) {
    app.gm->OpenSetSingleMode(setId, "alphabets");
    app.StepUntil([&] { return app.Scene<T>() && app.Scene<T>()->waiting(); });
    state.PauseTiming();
    app.gm->CloseActivitySet(T::kSceneName);
    app.StepUntil([&] { return !app.Open<T>() && !app.Scene<T>(); });
    app.StepUntil([] { return false; }, 2);  // the unload completes at the end of a frame
    state.ResumeTiming();
  }
}

// A whole set of scene T played to its end; answer gives the waiting activity's right answer
// by pointer. The CPU time per frame is the figure.
template <class T, class Answer>
void WholeSetPlayed(benchmark::State& state, int setId, Answer answer) {
  App app;
  long frames = 0;
  double cpu = 0;
  for (auto _ : state) {
    app.gm->OpenSetSingleMode(setId, "alphabets");
    const auto start = std::clock();
    long f = 0;
    while (app.Open<T>()) {
      if (T* c = app.Scene<T>(); c && c->waiting() && c->currentActivity < c->ActivityCount()) {
        f += answer(app, *c);
      }
      app.engine->Frame();
      ++f;
    }
    cpu += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    frames += f;
  }
  state.counters["cpu_ms_per_frame"] = frames ? cpu * 1000.0 / static_cast<double>(frames) : 0;
  state.counters["frames_per_set"] =
      static_cast<double>(frames) / static_cast<double>(state.iterations());
}

void Tap(App& app, engine::GameObject* go) {
  app.engine->input().QueuePointerDown(app.ScreenOf(go));
  app.engine->input().QueuePointerUp(app.ScreenOf(go));
}

// A drag over three frames (press, move, release); the frames it stepped.
int Drag(App& app, engine::GameObject* from, engine::GameObject* to) {
  auto& input = app.engine->input();
  input.QueuePointerDown(app.ScreenOf(from));
  app.engine->Frame();
  input.QueuePointerMove(app.ScreenOf(to));
  app.engine->Frame();
  input.QueuePointerUp(app.ScreenOf(to));
  return 2;
}

int AnswerSpot(App& app, Spot& c) {
  switch (c.currentActivity) {
    case 0:
      Tap(app, c.act1answer);
      return 0;
    case 1:
      Tap(app, c.act2answer);
      return 0;
    case 2:
      return Drag(app, c.act3bubbles[0], c.act3question);
    case 3:
      Tap(app, c.act4answer);
      return 0;
    default:
      for (std::size_t k = 0; k < Spot::kTiles; ++k) {
        if (!Spot::correct5p[k]) {
          Tap(app, c.act5question[k]);
          break;
        }
      }
      return 0;
  }
}

int AnswerIdentify(App& app, Identify& c) {
  const auto& a = c._activities[static_cast<std::size_t>(c.currentActivity)];
  for (std::size_t k = 0; k < Identify::kBubbles; ++k) {
    engine::GameObject* bubble = c.options[k];
    if (bubble->activeSelf() && !a.optionAlphabet[k].empty() &&
        a.optionAlphabet[k].find(a.answerAlphabet) != std::string::npos) {
      return Drag(app, bubble, c.question);
    }
  }
  return 0;
}

int AnswerWords(App& app, Words& c) {
  const auto& a = c._activities[static_cast<std::size_t>(c.currentActivity)];
  for (std::size_t k = 0; k < Words::kTiles; ++k) {
    engine::GameObject* tile = c.allQuestions[k];
    if (a.questionAns[k] && !Words::correctN[k] && tile->activeSelf()) {
      Tap(app, tile);
      break;
    }
  }
  return 0;
}

void BM_SpotSetOpensToItsFirstActivity(benchmark::State& state) {
  OpensToItsFirstActivity<Spot>(state, 1);
}
BENCHMARK(BM_SpotSetOpensToItsFirstActivity)->Unit(benchmark::kMillisecond);

void BM_WholeSpotSetPlayedCpuPerFrame(benchmark::State& state) {
  WholeSetPlayed<Spot>(state, 1, AnswerSpot);
}
BENCHMARK(BM_WholeSpotSetPlayedCpuPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_IdentifySetOpensToItsFirstActivity(benchmark::State& state) {
  OpensToItsFirstActivity<Identify>(state, 53);
}
BENCHMARK(BM_IdentifySetOpensToItsFirstActivity)->Unit(benchmark::kMillisecond);

void BM_WholeIdentifySetPlayedCpuPerFrame(benchmark::State& state) {
  WholeSetPlayed<Identify>(state, 53, AnswerIdentify);
}
BENCHMARK(BM_WholeIdentifySetPlayedCpuPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WithinWordsSetOpensToItsFirstActivity(benchmark::State& state) {
  OpensToItsFirstActivity<Words>(state, 65);
}
BENCHMARK(BM_WithinWordsSetOpensToItsFirstActivity)->Unit(benchmark::kMillisecond);

void BM_WholeWithinWordsSetPlayedCpuPerFrame(benchmark::State& state) {
  WholeSetPlayed<Words>(state, 65, AnswerWords);
}
BENCHMARK(BM_WholeWithinWordsSetPlayedCpuPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
