#include "tests/support/test_engine.h"

#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <thread>
#include <stdexcept>

#include "app/app.h"
#include "engine/core/test_hooks.h"
#include "tests/support/fixture_components.h"

namespace lumora::testing {

std::string TestContentDir() { return DefaultContentDir().string(); }

TestEngine::TestEngine(engine::ScreenSize size) {
  engine::TestHooks::ResetAll();
  tempDir_ = MakeTempDir();
  std::filesystem::create_directories(tempDir_ / "data");
  std::filesystem::create_directories(tempDir_ / "config");
  auto backend = std::make_unique<engine::HeadlessBackend>(size);
  backend_ = backend.get();
  engine_ = std::make_unique<engine::Engine>(std::move(backend),
                                             engine::EngineOptions{.contentDir = TestContentDir(),
                                                                   .assetsDir = DefaultAssetsDir(),
                                                                   .dataDir = tempDir_ / "data",
                                                                   .configDir = tempDir_ / "config",
                                                                   .headless = true});
  RegisterAppComponents(engine_->registry());
  RegisterFixtureComponents(engine_->registry());
}

TestEngine::~TestEngine() {
  engine_.reset();
  std::error_code ec;
  std::filesystem::remove_all(tempDir_, ec);
}

std::filesystem::path MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "lumora-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

void TestEngine::Frame() { engine_->Frame(); }

void TestEngine::LongFrame(double seconds) {
  backend_->SetNextFrameDelta(seconds);
  engine_->Frame();
}

void TestEngine::Step(double seconds) {
  const long frames = std::lround(seconds / backend_->frameDelta());
  for (long i = 0; i < frames; ++i) engine_->Frame();
}

bool TestEngine::RunUntil(const std::function<bool()>& pred, double wallSeconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    engine_->Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool TestEngine::LoadScene(const std::string& name) {
  auto op = engine_->scenes().LoadAdditive(name);
  for (int i = 0; i < 10 && !op->done(); ++i) engine_->Frame();
  return op->succeeded();
}

engine::GameObject* TestEngine::Find(const std::string& path) const {
  const std::size_t colon = path.find(':');
  if (colon != std::string::npos) {
    engine::Scene* s = engine_->scenes().Get(path.substr(0, colon));
    return s ? s->Find(path.substr(colon + 1)) : nullptr;
  }
  for (const auto& s : engine_->scenes().scenes()) {
    if (engine::GameObject* go = s->Find(path)) return go;
  }
  return nullptr;
}

void TestEngine::PointerDown(engine::Vec2 p) { engine_->input().QueuePointerDown(p); }
void TestEngine::PointerMove(engine::Vec2 p) { engine_->input().QueuePointerMove(p); }
void TestEngine::PointerUp(engine::Vec2 p) { engine_->input().QueuePointerUp(p); }
void TestEngine::PressBack() { engine_->input().QueueBack(); }

}  // namespace lumora::testing
