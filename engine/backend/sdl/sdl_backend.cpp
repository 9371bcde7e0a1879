#include "engine/backend/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_builder.h"
#include "engine/render/renderer.h"

namespace lumora::engine {

namespace {
// A frame never advances the clock by more than this, so a stall does not jump animations.
constexpr double kMaxFrameDelta = 0.1;
}  // namespace

SdlBackend::SdlBackend(const std::string& title, ScreenSize size) : size_(size) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("cannot start the video system: ") + SDL_GetError());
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
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    Log::Error(std::string("cannot create a renderer: ") + SDL_GetError());
  } else {
    // The app draws at the fixed screen size; SDL scales it into the window and maps mouse
    // positions back into that size.
    SDL_RenderSetLogicalSize(renderer_, size.width, size.height);
  }
  lastCounter_ = SDL_GetPerformanceCounter();
}

SdlBackend::~SdlBackend() {
  drawer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

double SdlBackend::NextFrameDelta() {
  const uint64_t now = SDL_GetPerformanceCounter();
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

void SdlBackend::Draw(Engine& engine) {
  if (!drawer_) {
    drawer_ = std::make_unique<Renderer>(renderer_);
    builder_ = std::make_unique<FrameBuilder>(engine);
    list_ = std::make_unique<DrawList>();
  }
  builder_->Build(*list_);
  drawer_->Draw(*list_);
}

void SdlBackend::Present(Engine& engine) {
  if (!renderer_) return;
  Draw(engine);
  SDL_RenderPresent(renderer_);
}

bool SdlBackend::SaveFrame(Engine& engine, const std::filesystem::path& png) {
  if (!renderer_) return false;
  Draw(engine);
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
