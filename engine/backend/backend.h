#pragma once

#include <filesystem>

namespace lumora::engine {

class Engine;
class Input;

// Screen size in pixels.
struct ScreenSize {
  int width = 1920;
  int height = 1080;
};

// Where frames come from and go to: the SDL window or the headless virtual clock.
class Backend {
 public:
  virtual ~Backend() = default;

  // Called once when the engine starts.
  virtual void Attach(Engine& engine) {}
  // The screen size the app reads; fixed when the program starts.
  virtual ScreenSize screenSize() const = 0;
  // Seconds that this frame advances the clock by.
  virtual double NextFrameDelta() = 0;
  // Feeds window and device events into the input queue.
  virtual void PollEvents(Input& input) = 0;
  // Draws the frame.
  virtual void Present(Engine& engine) = 0;
  // The window was closed or the platform asked the app to stop.
  virtual bool quitRequested() const = 0;
  // Draws the scenes as they stand and writes the picture as a PNG file; false (logged) when
  // it cannot.
  virtual bool SaveFrame(Engine& engine, const std::filesystem::path& png) { return false; }
};

}  // namespace lumora::engine
