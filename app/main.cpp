// The Lumora program: opens the window (or runs headless) and runs the app.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/command_line.h"
#include "app/fixture_log.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/platform/platform.h"

// The exit status is 2 for a rejected command line or scene name, 1 when the window, the first
// scene or the screenshot fails, and 0 otherwise.
int main(int argc, char** argv) {
  using namespace lumora;
  std::string error;
  const std::optional<CommandLine> parsed =
      ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!parsed) {
    std::fprintf(stderr, "lumora: %s\n%s\n", error.c_str(), CommandLineUsage());
    return 2;
  }
  const CommandLine& options = *parsed;
  // Checked before any backend is made, so a wrong scene name ends the program without a window
  // opening.
  if (options.scene && !CheckSceneName(*options.scene, DefaultContentDir(), error)) {
    std::fprintf(stderr, "lumora: %s\n", error.c_str());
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
  // The data folder is prepared before the engine is constructed with its path.
  engine::Platform::MakePrivateFolder(engineOptions.dataDir);
  // The engine takes over the backend here; the local pointer is null afterwards, so later code
  // goes through eng.backend().
  engine::Engine eng(std::move(backend), engineOptions);
  RegisterAppComponents(eng.registry());
  // A fixture scene opened on its own, in place of the main scene, for a look at it.
  if (options.scene) RegisterFixtureLog(eng.registry());
  const std::string first = options.scene.value_or(kMainSceneName);
  auto load = eng.scenes().LoadAdditive(first);
  // The load's result is read after exactly one frame, so this call has to stay between the
  // request and the check.
  eng.Frame();
  if (!load->succeeded()) {
    engine::Log::Error("the scene " + first + " could not be loaded");
    return 1;
  }
  eng.Run(options.seconds);
  // Taken after Run has returned, so the picture shows the state at the end of the run.
  if (options.screenshot && !eng.backend().SaveFrame(eng, *options.screenshot)) return 1;
  return 0;
}
