// The video players against the stand-in video host on loopback: a frame of the demonstration
// player while a clip plays, the time from OpenVideo to the first picture shown, and a frame
// of the good-manners lesson while its video plays. CPU times are the main thread's: the
// decoding thread works apart.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/app.h"
#include "app/caregiver/lessons/good_manners_habits.h"
#include "app/caregiver/video/dm_list_manager.h"
#include "app/caregiver/video/dm_video_manager.h"
#include "app/core/lesson_launcher.h"
#include "app/core/panel_navigation.h"
#include "bench/bench_app.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/settings/settings.h"
#include "engine/ui/raw_image.h"
#include "engine/video/video_player.h"
#include "tests/support/stand_in_video_host.h"

namespace {

using namespace lumora;
using testing::StandInVideoHost;

struct Videos {
  StandInVideoHost host{StandInVideoHost::BakedMedia(DefaultAssetsDir())};
  bench::App scene;
  Videos() { host.Configure(scene.engine().service<engine::Settings>()); }
  template <class Pred>
  void FramesUntil(Pred pred, int most = 20000) {
    for (int i = 0; i < most && !pred(); ++i) scene.engine().Frame();
    if (!pred()) throw std::runtime_error("never happened");
  }
  engine::GameObject* Find(const std::string& path) {
    return scene.engine().scenes().Get(kMainSceneName)->Find(path);
  }
  DMListManager& list() { return *Find("Canvas/DMListPanel")->Get<DMListManager>(); }
  DMVideoManager& player() { return *Find("Canvas/DMVideoPanel/Player")->Get<DMVideoManager>(); }
  bool PictureShown() {
    engine::VideoPlayer* p = player().player();
    return p && p->isPlaying() && p->texture() != nullptr;
  }
  void OpenList() {
    scene.services().navigation->OpenDMList();
    FramesUntil([&] { return Find("Canvas/DMListPanel")->activeInHierarchy(); });
  }
  void BackToList() {
    player().Back();
    FramesUntil([&] { return !Find("Canvas/DMVideoPanel")->activeInHierarchy(); });
  }
};

void BM_DemoVideoFrame(benchmark::State& state) {
  Videos v;
  v.OpenList();
  v.list().OpenVideo("videos/plan_the_day");
  v.FramesUntil([&] { return v.PictureShown(); });
  for (auto _ : state) v.scene.engine().Frame();
}
// 10 s of frames: the clip lasts 16 s.
BENCHMARK(BM_DemoVideoFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_DemoVideoOpenToFirstPicture(benchmark::State& state) {
  Videos v;
  v.OpenList();
  for (auto _ : state) {
    v.list().OpenVideo("videos/play_together");
    v.FramesUntil([&] { return v.PictureShown(); });
    state.PauseTiming();
    v.BackToList();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DemoVideoOpenToFirstPicture)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseRealTime();

void BM_GoodMannersVideoFrame(benchmark::State& state) {
  Videos v;
  v.scene.services().lessons->OpenGoodMannersHabits("gmhlevel1");
  GoodMannersHabits* lesson = nullptr;
  v.FramesUntil([&] {
    engine::Scene* s = v.scene.engine().scenes().Get(GoodMannersHabits::kSceneName);
    lesson = s ? s->FindFirst<GoodMannersHabits>() : nullptr;
    return lesson && lesson->player()->isPlaying() && lesson->image()->enabled();
  });
  for (auto _ : state) v.scene.engine().Frame();
}
// 8 s of frames: the clip lasts 12 s.
BENCHMARK(BM_GoodMannersVideoFrame)->Unit(benchmark::kMicrosecond)->Iterations(480);

}  // namespace
