#include "engine/backend/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input.h"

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
  window_ =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                       size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    Log::Error(std::string("cannot open the window: ") + SDL_GetError());
    return;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) Log::Error(std::string("cannot create a renderer: ") + SDL_GetError());
  lastCounter_ = SDL_GetPerformanceCounter();
}

SdlBackend::~SdlBackend() {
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
  int winW = size_.width, winH = size_.height;
  if (window_) SDL_GetWindowSize(window_, &winW, &winH);
  // Pointer positions are in the screen the app reads, whatever the window's size now.
  auto toScreen = [&](float x, float y) {
    return Vec2{x * static_cast<float>(size_.width) / static_cast<float>(std::max(winW, 1)),
                y * static_cast<float>(size_.height) / static_cast<float>(std::max(winH, 1))};
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
          input.QueuePointerDown(
              toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
          input.QueuePointerUp(
              toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) {
          input.QueuePointerMove(
              toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        }
        break;
      case SDL_FINGERDOWN:
        input.QueuePointerDown({e.tfinger.x * static_cast<float>(size_.width),
                                e.tfinger.y * static_cast<float>(size_.height)});
        break;
      case SDL_FINGERMOTION:
        input.QueuePointerMove({e.tfinger.x * static_cast<float>(size_.width),
                                e.tfinger.y * static_cast<float>(size_.height)});
        break;
      case SDL_FINGERUP:
        input.QueuePointerUp({e.tfinger.x * static_cast<float>(size_.width),
                              e.tfinger.y * static_cast<float>(size_.height)});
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

void SdlBackend::Present(Engine&) {
  if (!renderer_) return;
  SDL_SetRenderDrawColor(renderer_, 0xFF, 0xF6, 0xE5, 0xFF);
  SDL_RenderClear(renderer_);
  SDL_RenderPresent(renderer_);
}

}  // namespace lumora::engine
