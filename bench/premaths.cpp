// The drag and pre-maths scenes headless on the virtual clock: a tap-all set, a drag-to-box
// set, a three-step sequence set and a body-parts sorting set opened to their first activity,
// and each played whole.
#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <memory>

#include "app/activities/bodyparts/body_parts_sorting.h"
#include "app/activities/matching/sequence_scenes.h"
#include "app/activities/premaths/premaths_scenes.h"
#include "bench/bench_app.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/main/engine.h"
#include "engine/world2d/physics_2d.h"

namespace {

using namespace lumora;

// The main scene at home.
struct App : bench::App {
  // World position to screen point, the form the pointer queue takes. The result is dereferenced
  // unchecked, so call it only while the conversion yields a point.
  engine::Vec2 ScreenOf(engine::GameObject* go) {
    return *engine::Physics2D::WorldToScreen(engine(), go->transform().position());
  }
};

// T supplies both the scene name to open and the controller type to look for, so one body serves
// every scene here; category must be the one setId belongs to.
template <class T>
void OpensToItsFirstActivity(benchmark::State& state, int setId,
                             const char* category = "premaths") {
  App app;
  // The controller is looked up afresh on each test and no pointer is kept; a null lookup counts
  // as not waiting yet.
  bench::OpenSetsToFirstActivity(state, app, setId, category, T::kSceneName,
                                 [&] { return app.SceneOf<T>() && app.SceneOf<T>()->waiting(); });
}

void BM_TapAllSetOpens(benchmark::State& state) { OpensToItsFirstActivity<PreMaths6>(state, 663); }
BENCHMARK(BM_TapAllSetOpens)->Unit(benchmark::kMillisecond);

void BM_DragSetOpens(benchmark::State& state) { OpensToItsFirstActivity<PreMaths2>(state, 634); }
BENCHMARK(BM_DragSetOpens)->Unit(benchmark::kMillisecond);

// Plays a whole set, `answer` giving the input of a frame in which the scene waits (and
// returning the frames it ran itself); reports the CPU time per frame.
template <class T>
void PlayedCpuPerFrame(benchmark::State& state, int setId,
                       const std::function<int(App&, T&)>& answer,
                       const char* category = "premaths") {
  App app;
  // Returns 0 when the scene is absent, is not waiting, or the answer only queued input; otherwise
  // the frames the answer stepped itself, so that they can enter the per-frame average.
  bench::PlaySets(state, app, setId, category, T::kSceneName, [&]() -> long {
    T* scene = app.SceneOf<T>();
    return scene && scene->waiting() ? answer(app, *scene) : 0;
  });
}

void BM_TapAllSetPlayedCpuPerFrame(benchmark::State& state) {
  PlayedCpuPerFrame<PreMaths6>(state, 663, [](App& app, PreMaths6& scene) {
    const auto& a = scene._activities[static_cast<std::size_t>(scene.currentActivity)];
    for (int k = 0; k < PreMaths6::kOptions; ++k) {
      // Takes the first right option not yet found, one tap a call. With answers 0 and 2 and
      // found[0] set, options 0 and 1 are skipped and 2 is tapped.
      if (!a.Answer(k) || PreMaths6::found[static_cast<std::size_t>(k)]) continue;
      app.QueueTap(*scene.options[static_cast<std::size_t>(k)]);
      return 0;
    }
    return 0;
  });
}
BENCHMARK(BM_TapAllSetPlayedCpuPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

// Carries a piece onto a target over six frames and lets go; the frames it ran.
int DragOnto(App& app, engine::GameObject* piece, engine::GameObject* target) {
  const engine::Vec2 from = app.ScreenOf(piece);
  const engine::Vec2 to = app.ScreenOf(target);
  auto& input = app.engine().input();
  input.QueuePointerDown(from);
  app.engine().Frame();
  // The steps reach 1/6, 2/6 and so on to 6/6, so the last move lies on the target before the
  // release. Without the float cast, integer division would hold the piece at its start until i =
  // 6.
  for (int i = 1; i <= 6; ++i) {
    input.QueuePointerMove(from + (to - from) * (static_cast<float>(i) / 6));
    app.engine().Frame();
  }
  input.QueuePointerUp(to);
  // One frame for the press and six for the moves; the release's frame is not counted here.
  return 7;
}

void BM_DragSetPlayedCpuPerFrame(benchmark::State& state) {
  PlayedCpuPerFrame<PreMaths2>(state, 634, [](App& app, PreMaths2& scene) {
    const std::array<engine::GameObject*, 3> pieces{scene.answer1, scene.answer2, scene.answer3};
    const std::array<engine::GameObject*, 3> boxes{scene.question1, scene.question2,
                                                   scene.question3};
    for (std::size_t k = 0; k < 3; ++k) {
      // Piece k belongs in box k. One drag a call: the flags are read again next time, so a piece
      // whose flag is still unset is dragged again.
      if (!PreMaths2::correct[k]) return DragOnto(app, pieces[k], boxes[k]);
    }
    return 0;
  });
}
BENCHMARK(BM_DragSetPlayedCpuPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SequenceSetOpens(benchmark::State& state) {
  OpensToItsFirstActivity<Sequence3Cards>(state, 3006, "sequence");
}
BENCHMARK(BM_SequenceSetOpens)->Unit(benchmark::kMillisecond);

void BM_SortingSetOpens(benchmark::State& state) {
  OpensToItsFirstActivity<BodyParts2>(state, 1806, "bodyparts");
}
BENCHMARK(BM_SortingSetOpens)->Unit(benchmark::kMillisecond);

void BM_SequenceSetPlayedCpuPerFrame(benchmark::State& state) {
  PlayedCpuPerFrame<Sequence3Cards>(
      state, 3006,
      [](App& app, Sequence3Cards& scene) {
        for (std::size_t k = 0; k < 3; ++k) {
          // Cards go in index order, card k to slot k, stopping at the first whose flag is unset.
          if (!Sequence3Cards::correct[k]) return DragOnto(app, scene.cards[k], scene.slots[k]);
        }
        return 0;
      },
      "sequence");
}
BENCHMARK(BM_SequenceSetPlayedCpuPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SortingSetPlayedCpuPerFrame(benchmark::State& state) {
  PlayedCpuPerFrame<BodyParts2>(
      state, 1806,
      [](App& app, BodyParts2& scene) {
        for (std::size_t k = 0; k < BodyParts2::kPictures; ++k) {
          if (BodyParts2::correct[k]) continue;
          // The index alone picks the side: pictures 0 to 2 go left, 3 and up go right. With the
          // first three correct, k = 3 is dragged to the right box.
          return DragOnto(app, scene.options[k], k < 3 ? scene.leftBoxBg : scene.rightBoxBg);
        }
        return 0;
      },
      "bodyparts");
}
BENCHMARK(BM_SortingSetPlayedCpuPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
