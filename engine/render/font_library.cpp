/*
 * Opens fonts on demand and turns text into textures or measurements. Drawing and measuring all go
 * through Open, which keeps one handle per name and clamped size, failures included, so a bad font
 * costs one attempt per size and one log line per name. The library owns these handles and closes
 * them when a font's file is replaced or the library ends.
 */
#include "engine/render/font_library.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/core/log.h"

namespace lumora::engine {

namespace {

constexpr int kMaxPixelSize = 1024;
constexpr const char* kAndikaDir = "/usr/share/fonts/truetype/andika/";
constexpr const char* kDejaVuDir = "/usr/share/fonts/truetype/dejavu/";

// A surface's pixels as RGBA8 rows, top first.
std::shared_ptr<Texture> TextureOf(SDL_Surface* surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return nullptr;
  std::vector<uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // SDL may pad a surface's rows, so pitch can exceed w * 4. Copying row by row drops the
    // padding and leaves the tightly packed rows that the texture gets.
    std::memcpy(
        pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4,
        static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
        static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  auto texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels));
  SDL_FreeSurface(rgba);
  return texture;
}

}  // namespace

FontLibrary::FontLibrary(Engine&) {
  files_[kAndika] = std::string(kAndikaDir) + "Andika-Regular.ttf";
  files_["Andika-Bold"] = std::string(kAndikaDir) + "Andika-Bold.ttf";
  files_[kDejaVu] = std::string(kDejaVuDir) + "DejaVuSans.ttf";
  files_["DejaVuSans-Bold"] = std::string(kDejaVuDir) + "DejaVuSans-Bold.ttf";
  // When this fails, Open returns nullptr for every font, so rendering gives nothing and measuring
  // gives 0.
  ready_ = TTF_Init() == 0;
  if (!ready_) Log::Error(std::string("cannot start the font system: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
  // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit. Failed
  // opens are stored as nullptr and skipped.
  for (auto& [key, font] : open_) {
    if (font) TTF_CloseFont(font);
  }
  if (ready_) TTF_Quit();
}

void FontLibrary::SetFontFile(const std::string& name, std::filesystem::path file) {
  // Drops every cached size of this name, failed ones too, so the next Open reads the new file.
  for (auto it = open_.begin(); it != open_.end();) {
    if (it->first.first == name) {
      if (it->second) TTF_CloseFont(it->second);
      it = open_.erase(it);
    } else {
      ++it;
    }
  }
  // Lets a failure of the new file be logged again.
  reported_.erase(name);
  files_[name] = std::move(file);
}

_TTF_Font* FontLibrary::Open(const std::string& name, int pixelSize) {
  if (!ready_) return nullptr;
  // Clamped before the key is made, so sizes 0 and 1 share one entry, as do 1024 and 5000.
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  const auto key = std::make_pair(name, pixelSize);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  TTF_Font* font = nullptr;
  auto file = files_.find(name);
  if (file == files_.end()) {
    if (reported_.insert(name).second) {
      Log::Error("unknown font '" + name + "'; its texts draw as grey boxes");
    }
  } else {
    font = TTF_OpenFont(file->second.c_str(), pixelSize);
    if (!font && reported_.insert(name).second) {
      Log::Error("font '" + name + "' cannot be opened from " + file->second.string() +
                 "; its texts draw as grey boxes");
    }
  }
  // A null font is stored as well, so later calls at this size return at once without trying the
  // disk again.
  open_.emplace(key, font);
  return font;
}

bool FontLibrary::Available(const std::string& name, int pixelSize) {
  return Open(name, pixelSize) != nullptr;
}

std::shared_ptr<Texture> FontLibrary::Render(const TextRequest& r) {
  if (r.text.empty()) return nullptr;
  TTF_Font* font = Open(r.font, r.pixelSize);
  if (!font) return nullptr;
  // Alignment is state on the shared cached font, so it is set before each render, or the previous
  // request's would carry over.
  TTF_SetFontWrappedAlign(font, r.align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                : r.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                               : TTF_WRAPPED_ALIGN_LEFT);
  const SDL_Color white{255, 255, 255, 255};
  // A width of 0 makes SDL_ttf break only at newlines; negative widths are raised to 0, as the
  // cast would turn them into huge ones.
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, r.text.c_str(), white,
                                                  static_cast<Uint32>(std::max(r.wrapWidth, 0)));
  if (!s) {
    Log::Warning(std::string("text not drawn: ") + TTF_GetError());
    return nullptr;
  }
  auto texture = TextureOf(s);
  SDL_FreeSurface(s);
  return texture;
}

int FontLibrary::LineWidth(const std::string& font, int pixelSize, const std::string& line) {
  TTF_Font* f = Open(font, pixelSize);
  if (!f || line.empty()) return 0;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(f, line.c_str(), &w, &h) != 0) return 0;
  return w;
}

int FontLibrary::LineHeight(const std::string& font, int pixelSize) {
  TTF_Font* f = Open(font, pixelSize);
  return f ? TTF_FontLineSkip(f) : 0;
}

}  // namespace lumora::engine
