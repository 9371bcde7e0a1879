// The letter scenes, headless on the virtual clock: a set of each opened to its first
// activity, and a whole set played by pointer, the frames while the 26 letter clips load
// included.
#include <benchmark/benchmark.h>

#include <ctime>

#include "app/activities/letters/alphabets_advanced_set1_to24.h"
#include "app/activities/letters/alphabets_advanced_set25_to40.h"
#include "app/activities/letters/alphabets_basic_set1_to52.h"
#include "app/activities/letters/alphabets_intermediate_set1_to32.h"
#include "app/activities/letters/alphabets_intermediate_set33_to44.h"
#include "app/core/play_session.h"
#include "bench/bench_app.h"
#include "bench/line_bench.h"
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
using Pairs = AlphabetsAdvancedSet1To24;
using TapAll = AlphabetsAdvancedSet25To40;

using bench::App;

// The projection is dereferenced at once, so the object must have a screen point. The point
// belongs to the object's position at the time of the call; ask again after frames in which it may
// have moved.
engine::Vec2 ScreenOf(App& app, engine::GameObject* go) {
  return *engine::Physics2D::WorldToScreen(app.engine(), go->transform().position());
}

// A set of scene T opened to its first activity.
template <class T>
void OpensToItsFirstActivity(benchmark::State& state, int setId) {
  App app;
  bench::OpenSetsToFirstActivity(state, app, setId, "alphabets", T::kSceneName, [&] {
    // Looked up afresh on each poll, because every iteration closes the scene and opens a new one;
    // a pointer kept from an earlier set would dangle.
    T* c = app.SceneOf<T>();
    return c && c->waiting();
  });
}

// A whole set of scene T played to its end; answer gives the waiting activity's right answer
// by pointer. The CPU time per frame is the figure.
template <class T, class Answer>
void WholeSetPlayed(benchmark::State& state, int setId, Answer answer) {
  App app;
  bench::PlaySets(state, app, setId, "alphabets", T::kSceneName, [&]() -> long {
    T* c = app.SceneOf<T>();
    // The answer functions index _activities with currentActivity, so the bound has to be checked
    // before they run. Returning 0 gives no input and lets the set's own frames carry it on.
    if (!c || !c->waiting() || c->currentActivity >= c->ActivityCount()) return 0;
    return answer(app, *c);
  });
}

// A drag over three frames (press, move, release); the frames it stepped.
int Drag(App& app, engine::GameObject* from, engine::GameObject* to) {
  auto& input = app.engine().input();
  input.QueuePointerDown(ScreenOf(app, from));
  app.engine().Frame();
  input.QueuePointerMove(ScreenOf(app, to));
  app.engine().Frame();
  // The release is only queued and takes effect in the next frame the caller steps. That frame is
  // the caller's to count, hence 2 and not 3.
  input.QueuePointerUp(ScreenOf(app, to));
  return 2;
}

int AnswerSpot(App& app, Spot& c) {
  switch (c.currentActivity) {
    case 0:
      app.QueueTap(*c.act1answer);
      return 0;
    case 1:
      app.QueueTap(*c.act2answer);
      return 0;
    case 2:
      // The only activity here answered by a drag, so it passes on the frames Drag stepped; the
      // taps are merely queued and return 0.
      return Drag(app, c.act3bubbles[0], c.act3question);
    case 3:
      app.QueueTap(*c.act4answer);
      return 0;
    default:
      for (std::size_t k = 0; k < Spot::kTiles; ++k) {
        // One tile is tapped per call, the first whose flag is still false: with the first two
        // flags true, the third tile is tapped. The flags are static members, shared by the class
        // and not kept in c.
        if (!Spot::correct5p[k]) {
          app.QueueTap(*c.act5question[k]);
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
    // find looks for the answer anywhere in the option's text, so "b" would match "ab" too, and
    // case counts. Hidden bubbles and empty options are passed over.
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
    // A tile is tapped only if it belongs to the answer, is not yet marked correct and is still
    // active. If tiles 1 and 4 are answers and 1 is marked, this call taps 4.
    if (a.questionAns[k] && !Words::correctN[k] && tile->activeSelf()) {
      app.QueueTap(*tile);
      break;
    }
  }
  return 0;
}

// The first open pair, drawn from its question letter to its answer letter.
int AnswerPairs(App& app, Pairs& c) {
  for (int k = 0; k < Pairs::kPairs; ++k) {
    // Finished pairs are skipped, so repeated calls work through the pairs in order, one drag
    // each. With none left the function gives no input.
    if (!c.Finished(k)) return Drag(app, c.Question(k), c.Answer(k));
  }
  return 0;
}

int AnswerTapAll(App& app, TapAll& c) {
  const auto& a = c._activities[static_cast<std::size_t>(c.currentActivity)];
  for (int k = 0; k < TapAll::kLetters; ++k) {
    // Takes the first answer letter not yet marked in the static corrects flags and stops there,
    // so a set with several answers needs several calls.
    if (a.Answer(k) && !TapAll::corrects[static_cast<std::size_t>(k)]) {
      app.QueueTap(*c.options[static_cast<std::size_t>(k)]);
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
// The iteration count is fixed at three because each iteration plays a whole set.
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

void BM_LetterPairsSetOpensToItsFirstActivity(benchmark::State& state) {
  OpensToItsFirstActivity<Pairs>(state, 97);
}
BENCHMARK(BM_LetterPairsSetOpensToItsFirstActivity)->Unit(benchmark::kMillisecond);

void BM_WholeLetterPairsSetPlayedCpuPerFrame(benchmark::State& state) {
  WholeSetPlayed<Pairs>(state, 97, AnswerPairs);
}
BENCHMARK(BM_WholeLetterPairsSetPlayedCpuPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

// One frame, built for drawing, while the child holds a line half drawn between two letters.
void BM_LetterPairsFrameWhileALineIsDrawn(benchmark::State& state) {
  App app;
  app.services().play->singleSetMode = true;
  app.services().play->OpenSetSingleMode(97, "alphabets");
  // Holds a reference to the app's engine, so it must not outlive app. Its Frame also builds the
  // draw list, which puts that work into the measured time.
  bench::LineFrames frames{app.engine()};
  // UntilWaiting gives up after 3,600 frames, so a set that never gets ready ends in an error here
  // instead of an endless loop.
  if (!frames.UntilWaiting([&] {
        Pairs* c = app.SceneOf<Pairs>();
        return c && c->waiting();
      })) {
    state.SkipWithError("the set never waited");
    return;
  }
  Pairs* c = app.SceneOf<Pairs>();
  const engine::Vec2 from = frames.Screen(c->Question(0));
  // The line heads for the answer of another pair: AnswerPairs joins Question(k) to Answer(k),
  // while this goes from 0 to 1.
  const engine::Vec2 to = frames.Screen(c->Answer(1));
  auto& input = app.engine().input();
  // The press gets a frame of its own before timing starts, and no release is queued afterwards,
  // so the pointer stays down in every measured frame.
  input.QueuePointerDown(from);
  frames.Frame();
  int i = 0;
  for (auto _ : state) {
    // t runs from 1/25 to 24/25 and starts over: i = 0 gives 0.04, i = 23 gives 0.96, i = 24 gives
    // 0.04 again. The pointer therefore moves every frame but never reaches either end point.
    const float t = static_cast<float>(i++ % 24 + 1) / 25;
    input.QueuePointerMove(from + (to - from) * t);
    frames.Frame();
  }
}
BENCHMARK(BM_LetterPairsFrameWhileALineIsDrawn)->Unit(benchmark::kMicrosecond);

void BM_TapAllSetOpensToItsFirstActivity(benchmark::State& state) {
  OpensToItsFirstActivity<TapAll>(state, 121);
}
BENCHMARK(BM_TapAllSetOpensToItsFirstActivity)->Unit(benchmark::kMillisecond);

void BM_WholeTapAllSetPlayedCpuPerFrame(benchmark::State& state) {
  // Plays set 126, while the opening benchmark above loads 121, so the two figures do not describe
  // the same set.
  WholeSetPlayed<TapAll>(state, 126, AnswerTapAll);
}
BENCHMARK(BM_WholeTapAllSetPlayedCpuPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
