// The spelling scenes, headless on the virtual clock: a set of each opened to its first word,
// a whole set played by pointer (the frames while the letter clips load included), and the
// frames while a tile is held and shows its letter's animation.
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

#include "app/activities/spelling/spelling_scenes.h"
#include "app/core/play_session.h"
#include "bench/bench_app.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/main/engine.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/physics_2d.h"

namespace {

using namespace lumora;
using bench::App;

SpellingBoard* Board(App& app, const char* scene) {
  engine::Scene* s = app.engine().scenes().Get(scene);
  return s ? s->FindFirst<SpellingBoard>() : nullptr;
}

engine::Vec2 ScreenOf(App& app, engine::GameObject* go) {
  return *engine::Physics2D::WorldToScreen(app.engine(), go->transform().position());
}

// The first tile that can be picked and the slot it goes to, or -1.
int NextTile(SpellingBoard& c, int& slot) {
  const auto& word = c._activities[static_cast<std::size_t>(c.currentActivity)];
  for (int k = 1; k <= SpellingBoard::kSlots; ++k) {
    engine::GameObject* tile = c.answer[static_cast<std::size_t>(k - 1)];
    if (!tile->activeSelf() || !tile->Get<engine::BoxCollider2D>()->enabled()) continue;
    slot = k;
    for (int s : word.repeat[static_cast<std::size_t>(k - 1)]) {
      if (c.question[static_cast<std::size_t>(s - 1)]->activeSelf()) slot = s;
    }
    return k;
  }
  return -1;
}

void OpensToItsFirstWord(benchmark::State& state, int setId, const char* scene) {
  App app;
  bench::OpenSetsToFirstActivity(state, app, setId, "spellings", scene, [&] {
    SpellingBoard* c = Board(app, scene);
    return c && c->waiting();
  });
}

void WholeSetPlayed(benchmark::State& state, int setId, const char* scene) {
  App app;
  auto& input = app.engine().input();
  // Each free tile is dragged onto its slot over two frames of its own.
  bench::PlaySets(state, app, setId, "spellings", scene, [&]() -> long {
    SpellingBoard* c = Board(app, scene);
    int slot = 0;
    if (!c || !c->waiting() || c->currentActivity >= c->ActivityCount()) return 0;
    const int k = NextTile(*c, slot);
    if (k <= 0) return 0;
    input.QueuePointerDown(ScreenOf(app, c->answer[static_cast<std::size_t>(k - 1)]));
    app.engine().Frame();
    input.QueuePointerMove(ScreenOf(app, c->question[static_cast<std::size_t>(slot - 1)]));
    app.engine().Frame();
    input.QueuePointerUp(ScreenOf(app, c->question[static_cast<std::size_t>(slot - 1)]));
    return 2;
  });
}

// One frame while a tile is held over the word and animates its letter.
void FrameWhileATileIsHeld(benchmark::State& state, int setId, const char* scene) {
  App app;
  app.services().play->singleSetMode = true;
  app.services().play->OpenSetSingleMode(setId, "spellings");
  app.FramesUntil([&] {
    SpellingBoard* c = Board(app, scene);
    return c && c->waiting() && c->alphabetsPronunciation.done();
  });
  SpellingBoard* c = Board(app, scene);
  int slot = 0;
  const int k = NextTile(*c, slot);
  auto& input = app.engine().input();
  const engine::Vec2 from = ScreenOf(app, c->answer[static_cast<std::size_t>(k - 1)]);
  const engine::Vec2 to = ScreenOf(app, c->question[static_cast<std::size_t>(slot - 1)]);
  input.QueuePointerDown(from);
  app.engine().Frame();
  long n = 0;
  for (auto _ : state) {
    // Back and forth between the tile's place and a point short of its slot, never let go.
    const float t = static_cast<float>(n++ % 20) / 40.0f;
    input.QueuePointerMove(from + (to - from) * t);
    app.engine().Frame();
  }
  state.counters["animating"] = c->isAlphabetPlaying ? 1 : 0;
}

void BM_CopySetOpensToItsFirstWord(benchmark::State& state) {
  OpensToItsFirstWord(state, 301, SpellingsBasicSet1To20::kSceneName);
}
BENCHMARK(BM_CopySetOpensToItsFirstWord)->Unit(benchmark::kMillisecond);

void BM_WholeCopySetPlayedCpuPerFrame(benchmark::State& state) {
  WholeSetPlayed(state, 317, SpellingsBasicSet1To20::kSceneName);
}
BENCHMARK(BM_WholeCopySetPlayedCpuPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BoxCopySetOpensToItsFirstWord(benchmark::State& state) {
  OpensToItsFirstWord(state, 321, SpellingsBasicSet21To37::kSceneName);
}
BENCHMARK(BM_BoxCopySetOpensToItsFirstWord)->Unit(benchmark::kMillisecond);

void BM_WholeBoxCopySetPlayedCpuPerFrame(benchmark::State& state) {
  WholeSetPlayed(state, 335, SpellingsBasicSet21To37::kSceneName);
}
BENCHMARK(BM_WholeBoxCopySetPlayedCpuPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FrameWhileATileIsHeldAndAnimates(benchmark::State& state) {
  FrameWhileATileIsHeld(state, 335, SpellingsBasicSet21To37::kSceneName);
}
BENCHMARK(BM_FrameWhileATileIsHeldAndAnimates)->Unit(benchmark::kMicrosecond);

}  // namespace
