#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/backend.h"
#include "engine/render/last_frame.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace lumora::engine {

class Renderer;
class FrameBuilder;
struct DrawList;

// The real program: a resizable SDL window with a vsynced renderer and the real clock. The
// frame is drawn at the screen size fixed at start and scaled into the window (letterboxed),
// and pointer positions come back in that screen's pixels. The primary pointer is the mouse or
// the first finger down.
//
// Frames are paced to the display's refresh rate, at most 60 a second, whether or not vsync
// holds them back. A frame redraws only the part of the screen where its draw list differs
// from the last one (the software renderer's window keeps its pixels; for another renderer
// frames are drawn into a screen-sized picture that keeps them), and one that differs nowhere
// is not presented at all. Where OpenGL would draw on the processor (no graphics device), SDL's
// software renderer draws instead, for a fraction of the cost. Without a display (SDL would
// fall back to a driver that shows nothing) the backend is not ok.
class SdlBackend : public Backend {
 public:
  SdlBackend(const std::string& title, ScreenSize size);
  ~SdlBackend() override;

  bool ok() const { return window_ != nullptr; }
  ScreenSize screenSize() const override { return size_; }
  double NextFrameDelta() override;
  void PollEvents(Input& input) override;
  void Present(Engine& engine) override;
  bool quitRequested() const override { return quit_; }
  bool SaveFrame(Engine& engine, const std::filesystem::path& png) override;
  // Frames presented so far (the others showed what the window showed already).
  uint64_t presentedFrames() const { return presented_; }

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  ScreenSize size_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Renderer> drawer_;
  std::unique_ptr<FrameBuilder> builder_;
  std::unique_ptr<DrawList> list_;
  uint32_t format_ = 0;             // SDL pixel format of device textures and the canvas
  SDL_Texture* canvas_ = nullptr;  // the frame as drawn so far, for a renderer that is not software
  bool keepsPixels_ = false;        // the target keeps the last frame: only damage is drawn
  LastFrame shown_;                 // what the target holds
  bool windowStale_ = true;         // the window must be given the canvas again
  uint64_t lastCounter_ = 0;
  uint64_t frameTicks_ = 0;  // performance-counter ticks of the shortest frame
  uint64_t presented_ = 0;
  int64_t primaryFinger_ = -1;  // the finger that drives the pointer, -1: none down
  bool quit_ = false;

  void Build(Engine& engine);
  // Redraws the damaged part of the canvas from the built list (none: it is up to date) and
  // copies the canvas to the window.
  void Draw(const std::optional<Rect>& damage);
  Rect Screen() const;
};

}  // namespace lumora::engine
