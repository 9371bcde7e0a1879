/*
 * Runs a whole engine inside a test, with a headless backend, private folders and scripted input.
 * Each helper comes down to queuing input and running frames: the pointer calls and PressBack only
 * queue, while the taps, drags and typing also step the frames that take the input. Path-based
 * helpers go through Find and then ScreenPointOf to turn an object into a pixel position. Drawing
 * is separate from stepping, so PixelAt reads what the last draw left on the backend's surface.
 */
#include "tests/support/test_engine.h"

#include <SDL.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "app/app.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/file_memo.h"
#include "engine/core/test_hooks.h"
#include "engine/ui/canvas_walker.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/physics_2d.h"
#include "tests/support/fixture_components.h"

namespace lumora::testing {

std::string TestContentDir() { return DefaultContentDir().string(); }

TestEngine::TestEngine(engine::ScreenSize size) : TestEngine(size, {}) {}

TestEngine::TestEngine(engine::ScreenSize size, const std::filesystem::path& dataDir) {
  // Runs before the engine is built, so state left by an earlier engine in the process is reset
  // first.
  engine::TestHooks::ResetAll();
  // The engines of one test process share what they read from unchanged files.
  engine::FileMemo::Enable(true);
  tempDir_ = MakeTempDir();
  std::filesystem::create_directories(tempDir_ / "data");
  // A given folder replaces only the data folder; the config folder stays in tempDir_. The
  // destructor removes just tempDir_, which is how a given data folder outlives the engine.
  const std::filesystem::path data = dataDir.empty() ? tempDir_ / "data" : dataDir;
  std::filesystem::create_directories(tempDir_ / "config");
  auto backend = std::make_unique<engine::HeadlessBackend>(size);
  backend_ = backend.get();
  engine_ = std::make_unique<engine::Engine>(std::move(backend),
                                             engine::EngineOptions{.contentDir = TestContentDir(),
                                                                   .assetsDir = DefaultAssetsDir(),
                                                                   .dataDir = data,
                                                                   .configDir = tempDir_ / "config",
                                                                   .headless = true});
  RegisterAppComponents(engine_->registry());
  RegisterFixtureComponents(engine_->registry());
}

TestEngine::~TestEngine() {
  // The engine ends before its folders are deleted. The error_code form of remove_all keeps a
  // failed removal from throwing out of the destructor.
  engine_.reset();
  std::error_code ec;
  std::filesystem::remove_all(tempDir_, ec);
}

std::filesystem::path MakeTempDir() {
  // mkdtemp writes the final name over the six X characters in place, so it needs a mutable
  // string.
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
  // At 60 frames a second, 0.5 s gives 30 frames, while 0.005 s is 0.3 of a frame and rounds to
  // none.
  const long frames = std::lround(seconds / backend_->frameDelta());
  for (long i = 0; i < frames; ++i) engine_->Frame();
}

bool TestEngine::RunUntil(const std::function<bool()>& pred, double wallSeconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
  // pred is tested before the deadline, so a result that came during the last frame still counts.
  // The sleep leaves real time for threads and processes outside the engine.
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    engine_->Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool TestEngine::StepUntil(const std::function<bool()>& condition, double maxSeconds) {
  const double end = now() + maxSeconds;
  while (!condition()) {
    // With maxSeconds 0 the condition is tested once and no frame runs.
    if (now() >= end) return false;
    Frame();
  }
  return true;
}

std::vector<std::string> TestEngine::playedClips() const {
  std::vector<std::string> out;
  for (const auto& p : engine_->service<engine::AudioEngine>().plays()) out.push_back(p.clip);
  return out;
}

long TestEngine::timesPlayed(const std::string& clip) const {
  const auto played = playedClips();
  return std::count(played.begin(), played.end(), clip);
}

bool TestEngine::LoadScene(const std::string& name) {
  auto op = engine_->scenes().LoadAdditive(name);
  // Stops as soon as the load is done and gives it ten frames at most.
  for (int i = 0; i < 10 && !op->done(); ++i) engine_->Frame();
  return op->succeeded();
}

engine::GameObject* TestEngine::Find(const std::string& path) const {
  // "Main:Canvas/Menu" looks for "Canvas/Menu" in the scene "Main" alone, and an unknown scene
  // gives null. Without a colon the first scene holding the path wins, so a same-named object in a
  // later scene is hidden.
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

void TestEngine::TapScreen(engine::Vec2 p) {
  PointerDown(p);
  Frame();
  PointerUp(p);
  Frame();
}

// True means the tap was sent, not that the object reacted to it.
bool TestEngine::Tap(const std::string& path) {
  engine::GameObject* go = Find(path);
  if (!go) return false;
  const auto p = ScreenPointOf(*go);
  if (!p) return false;
  TapScreen(*p);
  return true;
}

bool TestEngine::TapInList(const std::string& path) {
  engine::GameObject* item = Find(path);
  if (!item) return false;
  const float width = static_cast<float>(engine().screenSize().width);
  for (int i = 0; i < 8; ++i) {
    const auto at = ScreenPointOf(*item);
    if (!at) return false;
    // On a 1920-pixel screen the item's centre must lie between 192 and 1728; otherwise a drag
    // runs from 1440 to 480. The point is measured again on each pass because the drag moves the
    // list.
    if (at->x > width * 0.1f && at->x < width * 0.9f) return Tap(path);
    DragScreen({width * 0.75f, at->y}, {width * 0.25f, at->y});
    Step(0.5);
  }
  return false;
}

void TestEngine::DragScreen(engine::Vec2 from, engine::Vec2 to, int steps) {
  PointerDown(from);
  Frame();
  for (int i = 1; i <= steps; ++i) {
    // With 8 steps t runs from 0.125 to 1, so the last move lands exactly on the release point.
    // The whole drag takes ten frames.
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    PointerMove(from + (to - from) * t);
    Frame();
  }
  PointerUp(to);
  Frame();
}

void TestEngine::Type(const std::string& text) {
  engine_->input().QueueText(text);
  Frame();
}

// Runs the frame that takes the key, so the caller needs no Frame() of its own.
void TestEngine::PressKey(int key) {
  engine_->input().QueueKey(key);
  Frame();
}

std::optional<engine::Vec2> TestEngine::ScreenPointOf(engine::GameObject& object) {
  if (const auto node = engine::CanvasWalker::NodeOf(object)) {
    return node->toScreen.Apply(node->rect.center());
  }
  engine::Vec3 world = object.transform().position();
  if (const auto* box = object.Get<engine::BoxCollider2D>()) {
    // The collider's offset is in the object's local space, so it must go through the transform to
    // follow its rotation and scale.
    world = object.transform().TransformPoint({box->offset.x, box->offset.y, 0});
  }
  return engine::Physics2D::WorldToScreen(*engine_, world);
}

std::filesystem::path TestEngine::Screenshot(const std::string& name) {
  std::filesystem::path file(name);
  // Only a relative name gets the folder and ".png"; an absolute path is used as given, extension
  // included.
  if (!file.is_absolute())
    file = std::filesystem::path(LUMORA_TEST_SCREENSHOT_DIR) / (name + ".png");
  return backend_->SaveFrame(*engine_, file) ? file : std::filesystem::path();
}

bool TestEngine::DrawFrame() {
  backend_->DrawFrame(*engine_);
  const SDL_Surface* s = backend_->surface();
  const engine::ScreenSize size = engine_->screenSize();
  return s && s->w == size.width && s->h == size.height;
}

TestEngine::Pixel TestEngine::PixelAt(int x, int y) const {
  SDL_Surface* s = backend_->surface();
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
  // Rows are pitch bytes apart, which can be more than four times the width. Widening y first
  // keeps the product out of int range limits.
  const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch;
  const uint8_t* p = row + static_cast<std::size_t>(x) * 4;  // RGBA32: bytes in RGBA order
  return {p[0], p[1], p[2], p[3]};
}

}  // namespace lumora::testing
