#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"

namespace lumora::testing {

// An engine on the headless backend: a virtual clock at 60 frames a second, scripted input,
// the generated scene data. Class-wide state is reset when it is made.
class TestEngine {
 public:
  explicit TestEngine(engine::ScreenSize size = {1920, 1080});
  // An engine whose persistent data folder is the given one (kept when the engine ends), so a
  // test can start the app twice on the same data.
  TestEngine(engine::ScreenSize size, const std::filesystem::path& dataDir);
  ~TestEngine();

  engine::Engine& engine() { return *engine_; }
  engine::HeadlessBackend& backend() { return *backend_; }
  engine::SceneManager& scenes() { return engine_->scenes(); }
  double now() const { return engine_->time().time; }
  // The temporary persistent data folder of this engine (removed when it ends).
  const std::filesystem::path& dataDir() const { return engine_->options().dataDir; }

  // One frame of the default length, or of the given length.
  void Frame();
  void LongFrame(double seconds);
  // Frames for this many seconds of app time (rounded to whole frames).
  void Step(double seconds);
  // Runs frames, a millisecond of real time apart, until pred holds or wallSeconds of real
  // time have passed (for work outside the app's clock: sockets, child processes); pred().
  bool RunUntil(const std::function<bool()>& pred, double wallSeconds = 10);
  // Steps frames until the condition holds or maxSeconds of app time passed; whether it held.
  bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 10);
  // Every clip played so far (clip name, one-shot or not).
  std::vector<std::string> playedClips() const;
  // How many times the clip was played so far.
  long timesPlayed(const std::string& clip) const;
  // Loads a scene and steps until it is live; false if it failed.
  bool LoadScene(const std::string& name);

  // An object by path across the loaded scenes ("Scene:Path" or "Path").
  engine::GameObject* Find(const std::string& path) const;

  // Pointer input at a screen point in pixels; each call takes effect on the next frame.
  void PointerDown(engine::Vec2 screen);
  void PointerMove(engine::Vec2 screen);
  void PointerUp(engine::Vec2 screen);
  void PressBack();
  // A whole tap at a screen point: press, a frame, release, a frame.
  void TapScreen(engine::Vec2 screen);
  // A tap on an object by path (see Find); false when it is not found or not on screen.
  bool Tap(const std::string& path);
  // A tap on an item of a horizontal list: first drags the list right to left, as a finger
  // does, until the item is well on screen. False when it never shows.
  bool TapInList(const std::string& path);
  // A drag from one screen point to another in even steps, a frame each, then the release.
  void DragScreen(engine::Vec2 from, engine::Vec2 to, int steps = 8);
  // Typed text and editing keys (Input::Key), taken on the next frame; Type also runs it.
  void Type(const std::string& text);
  void PressKey(int key);

  // Where an object is on screen: the centre of a UI element's rectangle, or of a world
  // object's collider (or its position) through the active camera.
  std::optional<engine::Vec2> ScreenPointOf(engine::GameObject& object);

  // Draws the scenes as they stand into the frame PixelAt reads, writing nothing; whether a
  // frame of the screen's size was drawn.
  bool DrawFrame();
  // Draws the scenes as they stand and writes the frame to <build>/test/screenshots/<name>.png
  // (or to name itself when it is an absolute path); returns the file written, empty on failure.
  // Only a test of the writing itself calls it: a screen worth looking at is compared with its
  // reference picture (tests/support/screen_check.h).
  std::filesystem::path Screenshot(const std::string& name);
  // A pixel of the last frame drawn, 0-255 a channel; all -1 before any frame.
  struct Pixel {
    int r = -1, g = -1, b = -1, a = -1;
  };
  Pixel PixelAt(int x, int y) const;

 private:
  std::filesystem::path tempDir_;
  engine::HeadlessBackend* backend_;
  std::unique_ptr<engine::Engine> engine_;
};

// A new empty temporary folder.
std::filesystem::path MakeTempDir();

// A new empty temporary folder, removed with everything in it when this ends.
class TempDir {
 public:
  TempDir() : path_(MakeTempDir()) {}
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// The generated content folder the tests read.
std::string TestContentDir();

}  // namespace lumora::testing
