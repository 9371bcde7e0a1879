// The caregiver's planning screens on the real main scene: opening the level picker of the
// largest category and the lesson-level picker (tiles built, first frame drawn), and one
// frame of each picker and of the one-screen planner.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/core/game_manager.h"
#include "bench/bench_app.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_builder.h"

namespace {

using namespace lumora;

struct MainScene : bench::App {
  MainScene() { Step(1); }
};

// The category with the most levels.
int LargestCategory(const GameManager& gm) {
  int best = 0;
  for (int i = 0; i < static_cast<int>(gm.categoryLevelsInfoList.size()); ++i) {
    if (gm.categoryLevelsInfoList[i].levels.size() >
        gm.categoryLevelsInfoList[best].levels.size()) {
      best = i;
    }
  }
  return best;
}

// Opens a picker panel: its tiles are built as it comes on; then its first frame is drawn.
void MeasureOpening(benchmark::State& state, MainScene& scene, engine::GameObject* panel) {
  for (auto _ : state) {
    panel->SetActive(true);
    scene.engine().Frame();
    scene.backend().DrawFrame(scene.engine());
    state.PauseTiming();
    panel->SetActive(false);
    scene.engine().Frame();  // the old tiles go at the end of this frame
    state.ResumeTiming();
  }
}

void BM_OpenLargestLevelPicker(benchmark::State& state) {
  MainScene scene;
  scene.gm().assignedCategoryIndex = LargestCategory(scene.gm());
  state.counters["tiles"] = static_cast<double>(
      scene.gm().categoryLevelsInfoList[scene.gm().assignedCategoryIndex].levels.size());
  MeasureOpening(state, scene, scene.gm().assignLevelsPanel);
}
BENCHMARK(BM_OpenLargestLevelPicker)->Unit(benchmark::kMillisecond);

void BM_OpenLessonLevelPicker(benchmark::State& state) {
  MainScene scene;
  scene.gm().assignedLessonsCategoryIndex = 0;  // the picture slideshows, the longer list
  MeasureOpening(state, scene, scene.gm().assignLessonsLevelPanel);
}
BENCHMARK(BM_OpenLessonLevelPicker)->Unit(benchmark::kMillisecond);

void MeasureFrames(benchmark::State& state, MainScene& scene, engine::GameObject* panel) {
  scene.Show(panel);
  bench::MeasureFrames(state, scene);
}

void BM_PickerFrame(benchmark::State& state) {
  MainScene scene;
  GameManager& gm = scene.gm();
  gm.assignedCategoryIndex = LargestCategory(gm);
  gm.assignedLessonsCategoryIndex = 0;
  engine::GameObject* panels[] = {gm.assignCategoryPanel,     gm.assignLevelsPanel,
                                  gm.assignDATimePanel,       gm.assignLessonsCategoryPanel,
                                  gm.assignLessonsLevelPanel, gm.assignDailyActivitiesPanel};
  MeasureFrames(state, scene, panels[state.range(0)]);
}
BENCHMARK(BM_PickerFrame)->ArgName("panel")->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
