// The caregiver's planning screens on the real main scene: opening the level picker of the
// largest category and the lesson-level picker (tiles built, first frame drawn), and one
// frame of each picker and of the one-screen planner.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/core/panel_navigation.h"
#include "app/core/progress.h"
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
int LargestCategory(const Progress& progress) {
  int best = 0;
  for (int i = 0; i < static_cast<int>(progress.categoryLevelsInfoList.size()); ++i) {
    if (progress.categoryLevelsInfoList[i].levels.size() >
        progress.categoryLevelsInfoList[best].levels.size()) {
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
  Progress& progress = *scene.services().progress;
  progress.assignedCategoryIndex = LargestCategory(progress);
  state.counters["tiles"] = static_cast<double>(
      progress.categoryLevelsInfoList[progress.assignedCategoryIndex].levels.size());
  MeasureOpening(state, scene, scene.services().navigation->assignLevelsPanel);
}
BENCHMARK(BM_OpenLargestLevelPicker)->Unit(benchmark::kMillisecond);

void BM_OpenLessonLevelPicker(benchmark::State& state) {
  MainScene scene;
  // The picture slideshows, the longer list.
  scene.services().progress->assignedLessonsCategoryIndex = 0;
  MeasureOpening(state, scene, scene.services().navigation->assignLessonsLevelPanel);
}
BENCHMARK(BM_OpenLessonLevelPicker)->Unit(benchmark::kMillisecond);

void MeasureFrames(benchmark::State& state, MainScene& scene, engine::GameObject* panel) {
  scene.Show(panel);
  bench::MeasureFrames(state, scene);
}

void BM_PickerFrame(benchmark::State& state) {
  MainScene scene;
  Progress& progress = *scene.services().progress;
  const PanelNavigation& nav = *scene.services().navigation;
  progress.assignedCategoryIndex = LargestCategory(progress);
  progress.assignedLessonsCategoryIndex = 0;
  engine::GameObject* panels[] = {nav.assignCategoryPanel,     nav.assignLevelsPanel,
                                  nav.assignDATimePanel,       nav.assignLessonsCategoryPanel,
                                  nav.assignLessonsLevelPanel, nav.assignDailyActivitiesPanel};
  MeasureFrames(state, scene, panels[state.range(0)]);
}
BENCHMARK(BM_PickerFrame)->ArgName("panel")->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
