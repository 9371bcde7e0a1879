#pragma once

#include <cstdint>
#include <string>

#include "engine/backend/backend.h"

struct SDL_Window;
struct SDL_Renderer;

namespace lumora::engine {

// The real program: a resizable SDL window with a vsynced renderer and the real clock.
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

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  ScreenSize size_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  uint64_t lastCounter_ = 0;
  bool quit_ = false;
};

}  // namespace lumora::engine
