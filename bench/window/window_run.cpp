// The app in its real SDL window, for measuring it from outside (bench/window/measure): it
// reports when the home screen is usable, and with --play it opens a picture set from home
// and plays it over and over, tapping the right picture each time the set waits for one.
// With --check, at the end it compares what the window shows (frames drawn only where they
// changed) with the same frame drawn whole, and fails when they differ. With --headless it
// runs on the virtual clock instead and prints its resident memory after 8 s of app time.
//
//   window_run [--seconds S] [--data DIR] [--play] [--check] [--headless]
#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/activities/choice/identify_scenes.h"
#include "app/app.h"
#include "app/core/panel_navigation.h"
#include "app/core/play_session.h"
#include "app/core/services.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/physics_2d.h"

namespace {

using namespace lumora;
using Clock = std::chrono::steady_clock;

constexpr int kSetId = 1201;
constexpr const char* kSetScene = "IdentifyAnimals1";
constexpr double kMenuSlideSeconds = 0.25;  // the home menu's slide in

IdentifyAnimals1* Controller(engine::Engine& e) {
  engine::Scene* s = e.scenes().Get(kSetScene);
  return s ? s->FindFirst<IdentifyAnimals1>() : nullptr;
}

// Taps the right picture when the set waits for an answer.
void Answer(engine::Engine& e) {
  IdentifyAnimals1* c = Controller(e);
  if (!c || IdentifyAnimals1::correct || !c->option1->Get<engine::BoxCollider2D>()->enabled()) {
    return;
  }
  if (c->currentActivity < 0 || c->currentActivity >= static_cast<int>(c->_activities.size())) {
    return;
  }
  const auto& a = c->_activities[static_cast<std::size_t>(c->currentActivity)];
  engine::GameObject* right = a.option1Ans ? c->option1 : a.option2Ans ? c->option2 : c->option3;
  if (auto p = engine::Physics2D::WorldToScreen(e, right->transform().position())) {
    e.input().QueuePointerDown(*p);
    e.input().QueuePointerUp(*p);
  }
}

// The window's pixels as they stand (RGBA), read back without drawing.
std::vector<uint8_t> Shown(engine::SdlBackend& b, int& w, int& h) {
  SDL_GetRendererOutputSize(b.renderer(), &w, &h);
  std::vector<uint8_t> px(static_cast<std::size_t>(w) * h * 4);
  if (SDL_RenderReadPixels(b.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) != 0) {
    px.clear();
  }
  return px;
}

// Pixels of the window that differ by more than a step in some channel from the frame drawn
// whole; -1 when they cannot be read.
long CheckDamageDrawing(engine::Engine& e, engine::SdlBackend& b) {
  int w = 0, h = 0;
  const std::vector<uint8_t> shown = Shown(b, w, h);
  const auto png = std::filesystem::temp_directory_path() / "lumora-window-check.png";
  if (shown.empty() || !b.SaveFrame(e, png)) return -1;
  std::filesystem::remove(png);
  int w2 = 0, h2 = 0;
  const std::vector<uint8_t> whole = Shown(b, w2, h2);
  if (whole.size() != shown.size()) return -1;
  long differ = 0;
  int x0 = w, y0 = h, x1 = -1, y1 = -1, most = 0;
  for (std::size_t i = 0; i < shown.size(); i += 4) {
    int d = 0;
    for (std::size_t c = 0; c < 3; ++c)
      d = std::max(d, std::abs(int(shown[i + c]) - int(whole[i + c])));
    if (d > 2) {
      ++differ;
      const int x = static_cast<int>(i / 4) % w, y = static_cast<int>(i / 4) / w;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
      most = std::max(most, d);
    }
  }
  if (differ) std::printf("differ in %d,%d..%d,%d by up to %d\n", x0, y0, x1, y1, most);
  return differ;
}

engine::EngineOptions Options(const std::filesystem::path& data, bool headless) {
  return {.contentDir = DefaultContentDir(),
          .assetsDir = DefaultAssetsDir(),
          .dataDir = data,
          .configDir = data,
          .headless = headless};
}

// Resident memory of this process in MiB, from /proc.
long ResidentMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6) / 1024;
  }
  return -1;
}

int RunHeadless(const std::filesystem::path& data) {
  {
    engine::Engine e(std::make_unique<engine::HeadlessBackend>(), Options(data, true));
    RegisterAppComponents(e.registry());
    e.scenes().LoadAdditive(kMainSceneName);
    e.Run(8.0);
    std::printf("headless: rss after 8 s of app time %ld MiB\n", ResidentMiB());
  }
  std::filesystem::remove_all(data);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto start = Clock::now();
  double seconds = 14;
  bool play = false;
  bool check = false;
  bool headless = false;
  std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("lumora-window-" + std::to_string(::getpid()));
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--seconds" && i + 1 < argc) {
      seconds = std::atof(argv[++i]);
    } else if (a == "--data" && i + 1 < argc) {
      data = argv[++i];
    } else if (a == "--play") {
      play = true;
    } else if (a == "--check") {
      check = true;
    } else if (a == "--headless") {
      headless = true;
    } else {
      std::fprintf(stderr,
                   "usage: window_run [--seconds S] [--data DIR] [--play] [--check] "
                   "[--headless]\n");
      return 2;
    }
  }
  std::filesystem::create_directories(data);
  if (headless) return RunHeadless(data);
  auto backend = std::make_unique<engine::SdlBackend>("Lumora", engine::ScreenSize{1920, 1080});
  if (!backend->ok()) return 1;
  engine::SdlBackend& window = *backend;
  engine::Engine e(std::move(backend), Options(data, false));
  RegisterAppComponents(e.registry());
  e.scenes().LoadAdditive(kMainSceneName);
  Services services;   // the controller's, once the main scene has loaded
  double homeAt = -1;  // wall seconds since start when the home panel opened
  bool reported = false;
  int opened = 0;  // times the set was opened (--play)
  auto wall = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  double firstFrameAt = -1;  // wall seconds since start when the first frame was drawn
  while (!e.quitRequested() && wall() < seconds) {
    e.Frame();
    if (firstFrameAt < 0) firstFrameAt = wall();
    if (!services.controller) services = FindServices(e);
    PanelNavigation* nav = services.navigation;
    if (!nav || !nav->homePanel) continue;
    if (homeAt < 0 && nav->homePanel->activeInHierarchy()) homeAt = wall();
    if (homeAt < 0 || wall() < homeAt + kMenuSlideSeconds) continue;
    if (!reported) {
      std::printf(
          "first frame after %.2f s, home shown after %.2f s, "
          "its menu slid in after %.2f s\n",
          firstFrameAt, homeAt, wall());
      std::fflush(stdout);
      reported = true;
    }
    if (!play) continue;
    if (!e.scenes().IsLoading(kSetScene) && !e.scenes().IsLoaded(kSetScene)) {
      services.play->singleSetMode = true;
      services.play->OpenSetSingleMode(kSetId, "identifynouns");
      ++opened;
    }
    Answer(e);
  }
  std::filesystem::remove_all(data);
  if (play) std::printf("the set was opened %d times\n", opened);
  if (check) {
    const long differ = CheckDamageDrawing(e, window);
    std::printf("pixels unlike the frame drawn whole: %ld\n", differ);
    if (differ != 0) return 1;
  }
  return reported ? 0 : 1;
}
