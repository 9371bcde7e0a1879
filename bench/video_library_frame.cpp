// One frame of the video library's busiest screens, on the real main scene: the animal-games
// level map (54 games on a trail) and the playlist screen with 24 items.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/core/panel_navigation.h"
#include "app/core/play_session.h"
#include "bench/bench_app.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_builder.h"

namespace {

using namespace lumora;

using bench::App;

void Measure(benchmark::State& state, App& scene) { bench::MeasureFrames(state, scene); }

void BM_LevelMapFrame(benchmark::State& state) {
  App scene;
  scene.services().play->gamesLevel = "Basic";
  scene.services().navigation->OpenLevelMap();
  scene.Show(scene.services().navigation->levelPanel);
  Measure(state, scene);
}
BENCHMARK(BM_LevelMapFrame)->Unit(benchmark::kMicrosecond);

void BM_PlaylistFrame(benchmark::State& state) {
  App scene;
  std::vector<std::shared_ptr<ObjectModel>> objects;
  for (int i = 0; i < 24; ++i) {
    auto o = std::make_shared<ObjectModel>();
    o->name = "Video " + std::to_string(i + 1);
    objects.push_back(o);
  }
  scene.services().navigation->categoryObjects = objects;
  scene.Show(scene.engine().scenes().Get(kMainSceneName)->Find("Canvas/PlaylistPanel"));
  Measure(state, scene);
}
BENCHMARK(BM_PlaylistFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
