/*
 * Gives the engine a fixed-step clock and draws only on request, into an SDL surface in memory.
 * DrawFrame makes the surface and renderers on first use, then builds the draw list and renders
 * it; SaveFrame adds the PNG. Present goes through SaveFrame only when a screenshot has been
 * requested.
 */
#include "engine/backend/headless/headless_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_builder.h"
#include "engine/render/renderer.h"

namespace lumora::engine {

HeadlessBackend::HeadlessBackend(ScreenSize size, double frameDelta)
    : size_(size), frameDelta_(frameDelta) {}

HeadlessBackend::~HeadlessBackend() {
  // Torn down from the top: renderer_ uses softRenderer_, which draws into surface_.
  renderer_.reset();
  if (softRenderer_) SDL_DestroyRenderer(softRenderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

double HeadlessBackend::NextFrameDelta() {
  // A set delta serves one frame: after SetNextFrameDelta(0.5) the next call returns 0.5 and the
  // one after it the fixed step.
  if (nextDelta_) {
    const double d = *nextDelta_;
    nextDelta_.reset();
    return d;
  }
  return frameDelta_;
}

bool HeadlessBackend::EnsureTarget(Engine& engine) {
  // renderer_ is made only after the surface and SDL's renderer exist, so it marks the target as
  // ready.
  if (renderer_) return true;
  surface_ =
      SDL_CreateRGBSurfaceWithFormat(0, size_.width, size_.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) {
    Log::Error(std::string("cannot make a frame surface: ") + SDL_GetError());
    return false;
  }
  softRenderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!softRenderer_) {
    Log::Error(std::string("cannot make a software renderer: ") + SDL_GetError());
    return false;
  }
  renderer_ = std::make_unique<Renderer>(softRenderer_);
  builder_ = std::make_unique<FrameBuilder>(engine);
  list_ = std::make_unique<DrawList>();
  return true;
}

void HeadlessBackend::DrawFrame(Engine& engine) {
  if (!EnsureTarget(engine)) return;
  builder_->Build(*list_);
  renderer_->Draw(*list_);
  // SDL batches drawing commands; the flush puts them into the surface before its pixels are read.
  SDL_RenderFlush(softRenderer_);
}

bool HeadlessBackend::SaveFrame(Engine& engine, const std::filesystem::path& png) {
  DrawFrame(engine);
  // DrawFrame returns nothing, so a target that could not be made shows up here.
  if (!surface_ || !renderer_) return false;
  std::error_code ec;
  if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path(), ec);
  if (IMG_SavePNG(surface_, png.c_str()) != 0) {
    Log::Error("cannot write the frame to " + png.string() + ": " + IMG_GetError());
    return false;
  }
  return true;
}

void HeadlessBackend::Present(Engine& engine) {
  if (!screenshot_) return;
  const std::filesystem::path png = std::move(*screenshot_);
  // Cleared before saving, so a write that fails is not tried again on the next frame.
  screenshot_.reset();
  SaveFrame(engine, png);
}

}  // namespace lumora::engine
