#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/backend/backend.h"

struct SDL_Window;
struct SDL_Renderer;

namespace lumora::engine {

class Renderer;
class FrameBuilder;
struct DrawList;

// The real program: a resizable SDL window with a vsynced renderer and the real clock. The
// frame is drawn at the screen size fixed at start and scaled into the window (letterboxed),
// and pointer positions come back in that screen's pixels. The primary pointer is the mouse or
// the first finger down.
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

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  ScreenSize size_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Renderer> drawer_;
  std::unique_ptr<FrameBuilder> builder_;
  std::unique_ptr<DrawList> list_;
  uint64_t lastCounter_ = 0;
  int64_t primaryFinger_ = -1;  // the finger that drives the pointer, -1: none down
  bool quit_ = false;

  void Draw(Engine& engine);
};

}  // namespace lumora::engine
