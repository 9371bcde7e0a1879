// The Lumora program: opens the window (or runs headless) and runs the app.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/app.h"
#include "app/fixture_log.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/platform/platform.h"
#include "engine/scene_file/scene_file.h"

namespace {

struct Options {
  bool headless = false;
  std::optional<double> seconds;
  lumora::engine::ScreenSize size{1920, 1080};
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> screenshot;
  std::optional<std::string> scene;
};

void Usage() {
  std::fprintf(stderr,
               "usage: lumora [--headless] [--seconds S] [--size WxH] [--data DIR] "
               "[--screenshot FILE] [--scene NAME]\n");
}

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--seconds") {
      const char* v = next();
      if (!v) return false;
      char* end = nullptr;
      const double s = std::strtod(v, &end);
      if (!end || *end != '\0' || !(s >= 0)) return false;
      o.seconds = s;
    } else if (a == "--size") {
      const char* v = next();
      int w = 0, h = 0;
      char x = 0;
      if (!v || std::sscanf(v, "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w < 64 ||
          h < 64 || w > 16384 || h > 16384) {
        return false;
      }
      o.size = {w, h};
    } else if (a == "--data") {
      const char* v = next();
      if (!v) return false;
      o.dataDir = v;
    } else if (a == "--screenshot") {
      const char* v = next();
      if (!v) return false;
      o.screenshot = v;
    } else if (a == "--scene") {
      const char* v = next();
      if (!v || !lumora::engine::IsValidContentName(v)) return false;
      o.scene = v;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lumora;
  Options options;
  if (!Parse(argc, argv, options)) {
    Usage();
    return 2;
  }
  std::unique_ptr<engine::Backend> backend;
  if (options.headless) {
    backend = std::make_unique<engine::HeadlessBackend>(options.size);
  } else {
    auto sdl = std::make_unique<engine::SdlBackend>("Lumora", options.size);
    if (!sdl->ok()) return 1;
    backend = std::move(sdl);
  }
  engine::EngineOptions engineOptions{.contentDir = DefaultContentDir(),
                                      .assetsDir = DefaultAssetsDir(),
                                      .dataDir = options.dataDir.value_or(DefaultDataDir()),
                                      .configDir = DefaultConfigDir(),
                                      .headless = options.headless};
  engine::Platform::MakePrivateFolder(engineOptions.dataDir);
  engine::Engine eng(std::move(backend), engineOptions);
  RegisterAppComponents(eng.registry());
  // A fixture scene opened on its own, in place of the main scene, for a look at it.
  if (options.scene) RegisterFixtureLog(eng.registry());
  const std::string first = options.scene.value_or(kMainSceneName);
  auto load = eng.scenes().LoadAdditive(first);
  eng.Frame();
  if (!load->succeeded()) {
    engine::Log::Error("the scene " + first + " could not be loaded");
    return 1;
  }
  eng.Run(options.seconds);
  if (options.screenshot && !eng.backend().SaveFrame(eng, *options.screenshot)) return 1;
  return 0;
}
