#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/backend/backend.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace lumora::engine {

class Renderer;
class FrameBuilder;
struct DrawList;

// No window: a virtual clock that advances a fixed step per frame (60 a second by default),
// as fast as the machine runs. Input comes from tests through the engine's input queue.
// Frames are drawn only when asked for: through SDL's software renderer onto a surface, then
// written as PNG.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(ScreenSize size = {}, double frameDelta = 1.0 / 60.0);
  ~HeadlessBackend() override;

  ScreenSize screenSize() const override { return size_; }
  double NextFrameDelta() override;
  void PollEvents(Input&) override {}
  void Present(Engine& engine) override;
  bool quitRequested() const override { return false; }
  bool SaveFrame(Engine& engine, const std::filesystem::path& png) override;

  double frameDelta() const { return frameDelta_; }
  // The next frame lasts this long (a long frame, for tests).
  void SetNextFrameDelta(double seconds) { nextDelta_ = seconds; }
  // The next frame drawn is also written to this PNG file.
  void RequestScreenshot(std::filesystem::path png) { screenshot_ = std::move(png); }
  // Draws the scenes as they stand onto the surface (no file), for benchmarks and tests.
  void DrawFrame(Engine& engine);
  // The surface of the last frame drawn (RGBA8, rows from the top), or nullptr before one.
  SDL_Surface* surface() const { return surface_; }

 private:
  bool EnsureTarget(Engine& engine);

  ScreenSize size_;
  double frameDelta_;
  std::optional<double> nextDelta_;
  std::optional<std::filesystem::path> screenshot_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* softRenderer_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<FrameBuilder> builder_;
  std::unique_ptr<DrawList> list_;
};

}  // namespace lumora::engine
