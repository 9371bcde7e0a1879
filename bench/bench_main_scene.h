/*
 * Brings an engine up to the main scene with the splash finished, and clears its files away
 * afterwards. The constructor does all the work in a fixed order: folder, backend, engine,
 * components, scene, splash; the destructor undoes it from the engine back to the folder.
 */
#pragma once

// The real main scene on the headless engine, for the benchmarks: a data folder of its own,
// the app's components, the main scene loaded and started.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/app.h"
#include "app/core/game_manager.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"

namespace lumora::bench {

struct BenchMainScene {
  std::filesystem::path dataDir;
  // Not owned: the engine holds the backend, so this pointer is good only as long as the engine
  // is.
  engine::HeadlessBackend* backend = nullptr;
  std::unique_ptr<engine::Engine> engine;
  GameManager* gm = nullptr;

  explicit BenchMainScene(const std::string& tag, engine::ScreenSize size = {1920, 1080}) {
    // The object's address in the name keeps two fixtures alive at once in one process apart, even
    // with the same tag.
    dataDir = std::filesystem::temp_directory_path() /
              ("lumora-bench-" + tag + "-" +
               std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(dataDir);
    auto b = std::make_unique<engine::HeadlessBackend>(size);
    backend = b.get();
    engine = std::make_unique<engine::Engine>(
        std::move(b), engine::EngineOptions{.contentDir = DefaultContentDir(),
                                            .assetsDir = DefaultAssetsDir(),
                                            .dataDir = dataDir,
                                            .configDir = dataDir,
                                            .headless = true});
    RegisterAppComponents(engine->registry());
    auto load = engine->scenes().LoadAdditive(kMainSceneName);
    // The load must be complete after this single frame, or the constructor throws.
    engine->Frame();
    if (!load->succeeded()) throw std::runtime_error("the main scene did not load");
    engine->Frame();
    gm = engine->scenes().FindFirst<GameManager>();
    gm->SplashScreenFinished();
  }
  ~BenchMainScene() {
    // The engine goes first, so nothing of it still uses the folder when that is removed. The
    // error code keeps a failed removal from throwing out of the destructor.
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }
  BenchMainScene(const BenchMainScene&) = delete;
  BenchMainScene& operator=(const BenchMainScene&) = delete;
};

}  // namespace lumora::bench
