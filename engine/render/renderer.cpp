#include "engine/render/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/core/log.h"

namespace lumora::engine {

namespace {

// How often (in frames) device copies of textures that are gone, or tinted copies that were
// not drawn since the last sweep, are released.
constexpr uint64_t kSweepFrames = 60;
constexpr uint32_t kWhite = 0xFFFFFFFF;

Uint8 Channel(float v) {
  if (!(v > 0)) return 0;  // NaN too
  return static_cast<Uint8>(std::lround(std::min(v, 1.0f) * 255));
}

// An upright rectangle on whole pixels: each edge rounded on its own, so two parts that share
// an edge (the nine parts of a sliced image, tiles side by side) meet without a gap or a
// doubled line whatever the scale. SDL would otherwise truncate the corner and the size apart.
SDL_FRect OnPixels(const SDL_FRect& r) {
  const float x0 = std::round(r.x), y0 = std::round(r.y);
  float x1 = std::round(r.x + r.w), y1 = std::round(r.y + r.h);
  if (r.w > 0 && x1 == x0) x1 = x0 + 1;  // a sliver still shows as one pixel
  if (r.h > 0 && y1 == y0) y1 = y0 + 1;
  return {x0, y0, x1 - x0, y1 - y0};
}

uint32_t Pack(Color c) {
  return static_cast<uint32_t>(Channel(c.r)) << 24 | static_cast<uint32_t>(Channel(c.g)) << 16 |
         static_cast<uint32_t>(Channel(c.b)) << 8 | Channel(c.a);
}

// A quad that a transform with NaN or infinite values produced is not drawn.
bool Finite(const ScreenQuad& q) {
  return std::isfinite(q.center.x) && std::isfinite(q.center.y) && std::isfinite(q.size.x) &&
         std::isfinite(q.size.y) && std::isfinite(q.angle);
}

// A screen coordinate as a whole pixel, kept within reach of int (NaN gives 0).
int Pixel(float v) {
  constexpr float kFar = 1e7f;
  return std::isnan(v) ? 0 : static_cast<int>(std::clamp(v, -kFar, kFar));
}

bool SameOwner(const std::weak_ptr<Texture>& a, const std::shared_ptr<Texture>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

std::size_t Renderer::KeyHash::operator()(const Key& k) const {
  const std::size_t h = std::hash<const void*>()(k.texture);
  return h ^ (std::hash<uint32_t>()(k.tint) * 31 + (k.greyed ? 17 : 0));
}

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  const uint32_t pixel = kWhite;
  white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (!white_) {
    Log::Error(std::string("cannot create a texture: ") + SDL_GetError());
    return;
  }
  SDL_UpdateTexture(white_, nullptr, &pixel, 4);
  SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
  for (auto& [key, e] : cache_) {
    if (e.device) SDL_DestroyTexture(e.device);
  }
  if (white_) SDL_DestroyTexture(white_);
}

SDL_Texture* Renderer::Upload(const Texture& texture, bool greyed, uint32_t tint,
                              SDL_Texture* reuse) {
  const int w = texture.width(), h = texture.height();
  if (w <= 0 || h <= 0 || texture.pixels().size() < static_cast<std::size_t>(w) * h * 4) {
    if (reuse) SDL_DestroyTexture(reuse);
    return nullptr;
  }
  SDL_Texture* t = reuse;
  if (t) {
    int tw = 0, th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    if (tw != w || th != h) {
      SDL_DestroyTexture(t);
      t = nullptr;
    }
  }
  if (!t) {
    t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) {
      Log::Error(std::string("cannot create a texture: ") + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  if (!greyed && tint == kWhite) {
    SDL_UpdateTexture(t, nullptr, texture.pixels().data(), w * 4);
    return t;
  }
  const unsigned tr = tint >> 24, tg = (tint >> 16) & 0xFF, tb = (tint >> 8) & 0xFF,
                 ta = tint & 0xFF;
  std::vector<uint8_t> px(texture.pixels());
  for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
    if (greyed) {
      const Color g = GreyOf({px[i] / 255.0f, px[i + 1] / 255.0f, px[i + 2] / 255.0f});
      px[i] = px[i + 1] = px[i + 2] = Channel(g.r);
    }
    px[i] = static_cast<uint8_t>(px[i] * tr / 255);
    px[i + 1] = static_cast<uint8_t>(px[i + 1] * tg / 255);
    px[i + 2] = static_cast<uint8_t>(px[i + 2] * tb / 255);
    px[i + 3] = static_cast<uint8_t>(px[i + 3] * ta / 255);
  }
  SDL_UpdateTexture(t, nullptr, px.data(), w * 4);
  return t;
}

SDL_Texture* Renderer::DeviceTexture(const std::shared_ptr<Texture>& texture, bool greyed,
                                     uint32_t tint) {
  Entry& e = cache_[Key{texture.get(), tint, greyed}];
  if (!SameOwner(e.owner, texture)) {
    // A new texture at the address of one that is gone: start afresh.
    if (e.device) SDL_DestroyTexture(e.device);
    e = Entry{};
    e.owner = texture;
  }
  e.lastUsed = frames_;
  const uint64_t version = texture->version() + 1;
  if (e.version != version) {
    e.device = Upload(*texture, greyed, tint, e.device);
    e.version = version;
  }
  return e.device;
}

void Renderer::DropUnused() {
  for (auto it = cache_.begin(); it != cache_.end();) {
    const Entry& e = it->second;
    const bool stale = it->first.tint != kWhite && e.lastUsed + kSweepFrames < frames_;
    if (e.owner.expired() || stale) {
      if (e.device) SDL_DestroyTexture(e.device);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

void Renderer::Draw(const DrawList& list) {
  if (++frames_ % kSweepFrames == 0) DropUnused();
  SDL_RenderSetClipRect(renderer_, nullptr);
  const Color cc = list.clearColor;
  SDL_SetRenderDrawColor(renderer_, Channel(cc.r), Channel(cc.g), Channel(cc.b), 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  int clip = -1;
  bool clippedAway = false;  // the current clip rectangle is empty
  for (const DrawItem& item : list.items) {
    if (item.clip != clip) {
      clip = item.clip;
      clippedAway = false;
      if (clip < 0 || clip >= static_cast<int>(list.clips.size())) {
        SDL_RenderSetClipRect(renderer_, nullptr);
      } else {
        const Rect& r = list.clips[static_cast<std::size_t>(clip)];
        const int x0 = Pixel(std::floor(r.min.x)), y0 = Pixel(std::floor(r.min.y));
        const int x1 = Pixel(std::ceil(r.max.x)), y1 = Pixel(std::ceil(r.max.y));
        const SDL_Rect sr{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
        clippedAway = sr.w == 0 || sr.h == 0;
        SDL_RenderSetClipRect(renderer_, &sr);
      }
    }
    if (clippedAway || !Finite(item.quad)) continue;
    const ScreenQuad& q = item.quad;
    const SDL_FRect dst{q.center.x - q.size.x * 0.5f, q.center.y - q.size.y * 0.5f, q.size.x,
                        q.size.y};
    const Color tint = item.greyed ? GreyOf(item.color) : item.color;
    int flip = SDL_FLIP_NONE;
    if (item.flipX) flip |= SDL_FLIP_HORIZONTAL;
    if (q.flipY) flip |= SDL_FLIP_VERTICAL;
    const bool straight = q.angle == 0 && flip == SDL_FLIP_NONE;
    const SDL_FRect snapped = OnPixels(dst);
    if (!item.texture && straight) {
      SDL_SetRenderDrawColor(renderer_, Channel(tint.r), Channel(tint.g), Channel(tint.b),
                             Channel(tint.a));
      SDL_RenderFillRectF(renderer_, &snapped);
      continue;
    }
    // Software renderers get the tint baked into the texture; others modulate it.
    const bool bake = software_ && item.texture;
    SDL_Texture* tex = item.texture
                           ? DeviceTexture(item.texture, item.greyed, bake ? Pack(tint) : kWhite)
                           : white_;
    if (!tex) continue;
    const Color mod = bake ? Color{} : tint;
    SDL_SetTextureColorMod(tex, Channel(mod.r), Channel(mod.g), Channel(mod.b));
    SDL_SetTextureAlphaMod(tex, Channel(mod.a));
    int tw = 1, th = 1;
    if (item.texture) {
      tw = item.texture->width();
      th = item.texture->height();
    }
    const SDL_Rect src{static_cast<int>(std::lround(item.u0 * tw)),
                       static_cast<int>(std::lround(item.v0 * th)),
                       std::max(1, static_cast<int>(std::lround((item.u1 - item.u0) * tw))),
                       std::max(1, static_cast<int>(std::lround((item.v1 - item.v0) * th)))};
    if (straight) {
      SDL_RenderCopyF(renderer_, tex, &src, &snapped);
    } else {
      SDL_RenderCopyExF(renderer_, tex, &src, q.angle == 0 ? &snapped : &dst, q.angle, nullptr,
                        static_cast<SDL_RendererFlip>(flip));
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace lumora::engine
