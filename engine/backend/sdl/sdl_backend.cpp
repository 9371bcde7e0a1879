#include "engine/backend/sdl/sdl_backend.h"

#include <SDL.h>
#include <unistd.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/main/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_builder.h"
#include "engine/render/renderer.h"

namespace lumora::engine {

namespace {
// A frame never advances the clock by more than this, so a stall does not jump animations.
constexpr double kMaxFrameDelta = 0.1;
// Frames a second at most, whatever the display's refresh rate and vsync do.
constexpr int kMaxFramesPerSecond = 60;

// SDL's video drivers that show nothing: it falls back to them when there is no display.
bool Windowless(const char* driver) {
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}
// A graphics device this process may draw with (a render node of the kernel's DRM).
bool HasGraphicsDevice() {
  std::error_code ec;
  for (const auto& node : std::filesystem::directory_iterator("/dev/dri", ec)) {
    if (node.path().filename().native().starts_with("renderD") &&
        ::access(node.path().c_str(), R_OK | W_OK) == 0) {
      return true;
    }
  }
  return false;
}

// The renderer is OpenGL's, and its driver draws on the processor (Mesa's llvmpipe, softpipe
// or swrast); why then names the driver.
bool SoftwareOpenGl(SDL_Renderer* renderer, std::string& why) {
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) {
    return false;
  }
  // The renderer's context is the current one.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string driver(reinterpret_cast<const char*>(name));
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
    if (driver.find(soft) != std::string::npos) {
      why = " (OpenGL here is " + driver + ", which draws on the processor)";
      return true;
    }
  }
  return false;
}
}  // namespace

SdlBackend::SdlBackend(const std::string& title, ScreenSize size) : size_(size) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("cannot start the video system (") + SDL_GetError() +
               "): no display to open the window on; set DISPLAY or WAYLAND_DISPLAY, or run "
               "with --headless");
    return;
  }
  if (const char* driver = SDL_GetCurrentVideoDriver(); Windowless(driver)) {
    Log::Error(std::string("no display to open the window on (only SDL's \"") + driver +
               "\" video driver started); set DISPLAY or WAYLAND_DISPLAY, or run with "
               "--headless");
    return;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  window_ =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                       size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    Log::Error(std::string("cannot open the window: ") + SDL_GetError());
    return;
  }
  std::string why;
  if (HasGraphicsDevice()) {
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  } else {
    // Not even tried: its driver would draw on the processor and stay loaded, a large library.
    why = " (no graphics device to draw with)";
  }
  if (renderer_ && SoftwareOpenGl(renderer_, why)) {
    // An OpenGL driver that rasterises on the processor (a machine or virtual display with no
    // graphics chip) costs many times what SDL's own software renderer does.
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (!renderer_) {
    // The software renderer puts its frames straight into the window's shared-memory picture
    // rather than through an OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    Log::Error(std::string("cannot create a renderer: ") + SDL_GetError());
  } else {
    // The app draws at the fixed screen size; SDL scales it into the window and maps mouse
    // positions back into that size.
    SDL_RenderSetLogicalSize(renderer_, size.width, size.height);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
      Log::Info(std::string("window: ") + SDL_GetCurrentVideoDriver() + ", renderer " +
                info.name + why);
    }
    // A frame redraws only where it changed. The software renderer draws into the window's
    // own pixels, which keep the last frame, and does so fastest in their layout; any other
    // draws into a picture of the screen's size that keeps it, copied to the window.
    if (info.flags & SDL_RENDERER_SOFTWARE) {
      keepsPixels_ = true;
      format_ = SDL_PIXELFORMAT_ARGB8888;
    } else {
      format_ = SDL_PIXELFORMAT_RGBA32;
      canvas_ = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, size.width,
                                  size.height);
      if (canvas_) SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
      keepsPixels_ = canvas_ != nullptr;
    }
  }
  // Frames follow the display's refresh rate, but never more than the cap: under a display
  // that does not sync (a virtual one, vsync off) the loop would otherwise spin.
  int hz = kMaxFramesPerSecond;
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0) {
    hz = std::min(hz, mode.refresh_rate);
  }
  frameTicks_ = SDL_GetPerformanceFrequency() / static_cast<uint64_t>(hz);
  lastCounter_ = SDL_GetPerformanceCounter();
}

SdlBackend::~SdlBackend() {
  drawer_.reset();
  if (canvas_) SDL_DestroyTexture(canvas_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

double SdlBackend::NextFrameDelta() {
  uint64_t now = SDL_GetPerformanceCounter();
  if (now - lastCounter_ < frameTicks_) {
    // Sleeps away what is left of this frame's share of the second.
    const double left = static_cast<double>(frameTicks_ - (now - lastCounter_)) /
                        static_cast<double>(SDL_GetPerformanceFrequency());
    std::this_thread::sleep_for(std::chrono::duration<double>(left));
    now = SDL_GetPerformanceCounter();
  }
  const double dt =
      static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastCounter_ = now;
  return std::clamp(dt, 0.0, kMaxFrameDelta);
}

void SdlBackend::PollEvents(Input& input) {
  // Fingers come in as fractions of the window; the logical mapping letterboxes them.
  auto fingerToScreen = [&](float fx, float fy) {
    int winW = size_.width, winH = size_.height;
    if (window_) SDL_GetWindowSize(window_, &winW, &winH);
    float lx = fx * static_cast<float>(size_.width), ly = fy * static_cast<float>(size_.height);
    if (renderer_) {
      SDL_RenderWindowToLogical(renderer_, static_cast<int>(fx * static_cast<float>(winW)),
                                static_cast<int>(fy * static_cast<float>(winH)), &lx, &ly);
    }
    return Vec2{lx, ly};
  };
  auto mouse = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_WINDOWEVENT:
        // Uncovered, resized or shown again: the window must be given the frame again.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESTORED ||
            e.window.event == SDL_WINDOWEVENT_SHOWN) {
          windowStale_ = true;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
          input.QueuePointerDown(mouse(e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
          input.QueuePointerUp(mouse(e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          input.QueuePointerMove(mouse(e.motion.x, e.motion.y));
        break;
      case SDL_FINGERDOWN:
        if (primaryFinger_ < 0) {
          primaryFinger_ = e.tfinger.fingerId;
          input.QueuePointerDown(fingerToScreen(e.tfinger.x, e.tfinger.y));
        }
        break;
      case SDL_FINGERMOTION:
        if (e.tfinger.fingerId == primaryFinger_) {
          input.QueuePointerMove(fingerToScreen(e.tfinger.x, e.tfinger.y));
        }
        break;
      case SDL_FINGERUP:
        if (e.tfinger.fingerId == primaryFinger_) {
          primaryFinger_ = -1;
          input.QueuePointerUp(fingerToScreen(e.tfinger.x, e.tfinger.y));
        }
        break;
      case SDL_MOUSEWHEEL:
        input.QueueWheel(static_cast<float>(e.wheel.y));
        break;
      case SDL_TEXTINPUT:
        input.QueueText(e.text.text);
        break;
      case SDL_KEYDOWN:
        switch (e.key.keysym.sym) {
          case SDLK_ESCAPE:
          case SDLK_AC_BACK:
            input.QueueBack();  // Escape plays the Android back key
            break;
          case SDLK_BACKSPACE:
            input.QueueKey(Input::kBackspace);
            break;
          case SDLK_DELETE:
            input.QueueKey(Input::kDelete);
            break;
          case SDLK_LEFT:
            input.QueueKey(Input::kLeft);
            break;
          case SDLK_RIGHT:
            input.QueueKey(Input::kRight);
            break;
          case SDLK_HOME:
            input.QueueKey(Input::kHome);
            break;
          case SDLK_END:
            input.QueueKey(Input::kEnd);
            break;
          case SDLK_RETURN:
          case SDLK_KP_ENTER:
            input.QueueKey(Input::kReturn);
            break;
          case SDLK_TAB:
            input.QueueKey(Input::kTab);
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
}

void SdlBackend::Build(Engine& engine) {
  if (!drawer_) {
    drawer_ = std::make_unique<Renderer>(renderer_, format_);
    drawer_->BakeSteadyLooks();
    builder_ = std::make_unique<FrameBuilder>(engine);
    list_ = std::make_unique<DrawList>();
  }
  builder_->Build(*list_);
}

Rect SdlBackend::Screen() const {
  return {{0, 0}, {static_cast<float>(size_.width), static_cast<float>(size_.height)}};
}

void SdlBackend::Draw(const std::optional<Rect>& damage) {
  if (!keepsPixels_) {
    drawer_->Draw(*list_);
  } else if (damage) {
    if (canvas_) SDL_SetRenderTarget(renderer_, canvas_);
    drawer_->Draw(*list_, &*damage);
    if (canvas_) SDL_SetRenderTarget(renderer_, nullptr);
  }
  if (damage) shown_.Remember(*list_);
  if (canvas_) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);  // the letterbox bars
    SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
  }
}

void SdlBackend::Present(Engine& engine) {
  if (!renderer_) return;
  Build(engine);
  // A frame that draws what the window shows already is not drawn or presented again.
  std::optional<Rect> damage = shown_.Damage(*list_, Screen().max);
  if (!damage && !windowStale_) return;
  if (windowStale_ && !canvas_) {
    // The window's own pixels may be new (resized) or gone: all of it, bars too.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    damage = Screen();
  }
  windowStale_ = false;
  Draw(damage);
  // What came while this frame was made came while the last one was still on screen: it is
  // queued now, so it carries that picture's stamp.
  PollEvents(engine.input());
  SDL_RenderPresent(renderer_);
  ++presented_;
}

bool SdlBackend::SaveFrame(Engine& engine, const std::filesystem::path& png) {
  if (!renderer_) return false;
  Build(engine);
  Draw(Screen());
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  bool ok = s && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels,
                                      s->pitch) == 0;
  if (ok) {
    std::error_code ec;
    if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path(), ec);
    ok = IMG_SavePNG(s, png.c_str()) == 0;
  }
  if (!ok) Log::Error("cannot write the frame to " + png.string() + ": " + SDL_GetError());
  if (s) SDL_FreeSurface(s);
  SDL_RenderPresent(renderer_);
  return ok;
}

}  // namespace lumora::engine
