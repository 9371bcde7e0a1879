#include "engine/render/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/core/log.h"

namespace lumora::engine {

namespace {

// How often (in frames) device copies of textures that are gone, or baked looks that were
// not drawn since the last sweep, are released.
constexpr uint64_t kSweepFrames = 60;
constexpr uint32_t kWhite = 0xFFFFFFFF;
// Pictures are baked at another size only up to this many pixels a side.
constexpr int kMaxBakedSide = 4096;

Uint8 Channel(float v) {
  if (!(v > 0)) return 0;  // NaN too
  return static_cast<Uint8>(std::lround(std::min(v, 1.0f) * 255));
}

// How far from the screen a coordinate is kept: well within the reach of int, and far past
// any screen.
constexpr float kFar = 1e7f;

// A screen coordinate kept within kFar of the origin (NaN gives 0).
float Near(float v) { return std::isnan(v) ? 0 : std::clamp(v, -kFar, kFar); }

// An upright rectangle on whole pixels: each edge rounded on its own, so two parts that share
// an edge (the nine parts of a sliced image, tiles side by side) meet without a gap or a
// doubled line whatever the scale. SDL would otherwise truncate the corner and the size apart.
SDL_FRect OnPixels(const SDL_FRect& r) {
  const float x0 = Near(std::round(r.x)), y0 = Near(std::round(r.y));
  float x1 = Near(std::round(r.x + r.w)), y1 = Near(std::round(r.y + r.h));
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
int Pixel(float v) { return static_cast<int>(Near(v)); }

// A quad with a corner further than kFar from the origin (a line to a point far off).
bool Far(const ScreenQuad& q) {
  return std::max(std::abs(q.center.x), std::abs(q.center.y)) +
             std::max(std::abs(q.size.x), std::abs(q.size.y)) >
         kFar;
}

// A quad cut, along its own axes, to the part that can reach the target: for a quad of one
// colour the same pixels there, in sizes that drawing it takes. Nothing when no part can reach
// the target.
std::optional<ScreenQuad> CutTo(const ScreenQuad& q, const Rect& target) {
  const double rad = static_cast<double>(q.angle) * std::numbers::pi / 180;
  const double ux = std::cos(rad), uy = std::sin(rad);  // the quad's x axis on the screen
  double lo[2] = {INFINITY, INFINITY}, hi[2] = {-INFINITY, -INFINITY};
  for (const Vec2 corner : {target.min, Vec2{target.max.x, target.min.y}, target.max,
                            Vec2{target.min.x, target.max.y}}) {
    const double dx = static_cast<double>(corner.x) - q.center.x;
    const double dy = static_cast<double>(corner.y) - q.center.y;
    const double along[2] = {dx * ux + dy * uy, dy * ux - dx * uy};
    for (int k = 0; k < 2; ++k) {
      lo[k] = std::min(lo[k], along[k]);
      hi[k] = std::max(hi[k], along[k]);
    }
  }
  const double half[2] = {std::abs(q.size.x) * 0.5, std::abs(q.size.y) * 0.5};
  double from[2], to[2];
  for (int k = 0; k < 2; ++k) {
    from[k] = std::max(-half[k], lo[k]);
    to[k] = std::min(half[k], hi[k]);
    if (!(from[k] < to[k])) return std::nullopt;
  }
  const double mx = (from[0] + to[0]) * 0.5, my = (from[1] + to[1]) * 0.5;
  ScreenQuad cut = q;
  cut.center = {static_cast<float>(q.center.x + mx * ux - my * uy),
                static_cast<float>(q.center.y + mx * uy + my * ux)};
  cut.size = {static_cast<float>(to[0] - from[0]), static_cast<float>(to[1] - from[1])};
  return cut;
}

// The whole pixels that a rectangle touches (none when it is empty).
SDL_Rect PixelRect(const Rect& r) {
  const int x0 = Pixel(std::floor(r.min.x)), y0 = Pixel(std::floor(r.min.y));
  const int x1 = Pixel(std::ceil(r.max.x)), y1 = Pixel(std::ceil(r.max.y));
  return SDL_Rect{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

bool SameOwner(const std::weak_ptr<Texture>& a, const std::shared_ptr<Texture>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

std::size_t Renderer::KeyHash::operator()(const Key& k) const {
  const std::size_t h = std::hash<const void*>()(k.texture);
  return h ^ (std::hash<uint32_t>()(k.tint) * 31 + (k.greyed ? 17 : 0) +
              std::hash<int>()(k.width * 8191 + k.height) * 131 +
              std::hash<int>()(k.srcX * 8191 + k.srcY) * 257 +
              std::hash<int>()(k.srcW * 8191 + k.srcH) * 521);
}

Renderer::Renderer(SDL_Renderer* renderer, uint32_t format)
    : renderer_(renderer), format_(format ? format : static_cast<uint32_t>(SDL_PIXELFORMAT_RGBA32)) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  const uint32_t pixel = kWhite;
  white_ = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, 1, 1);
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

SDL_Texture* Renderer::Upload(const Texture& texture, const Key& key, SDL_Texture* reuse,
                              bool& opaque) {
  const int tw = texture.width(), th = texture.height();
  if (tw <= 0 || th <= 0 || texture.pixels().size() < static_cast<std::size_t>(tw) * th * 4) {
    if (reuse) SDL_DestroyTexture(reuse);
    return nullptr;
  }
  const int w = key.width > 0 ? key.width : tw, h = key.height > 0 ? key.height : th;
  SDL_Texture* t = reuse;
  if (t) {
    int cw = 0, ch = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &cw, &ch);
    if (cw != w || ch != h) {
      SDL_DestroyTexture(t);
      t = nullptr;
    }
  }
  if (!t) {
    t = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) {
      Log::Error(std::string("cannot create a texture: ") + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  if (key.plain()) {
    Put(t, texture.pixels().data(), w, h, opaque);
    return t;
  }
  std::vector<uint8_t> px;
  if (w != tw || h != th || key.srcW > 0) {
    px.resize(static_cast<std::size_t>(w) * h * 4);
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(texture.pixels().data()), tw, th, 32, tw * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* to =
        SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    const SDL_Rect part{key.srcX, key.srcY, key.srcW, key.srcH};
    if (from && to) SDL_SoftStretchLinear(from, key.srcW > 0 ? &part : nullptr, to, nullptr);
    if (from) SDL_FreeSurface(from);
    if (to) SDL_FreeSurface(to);
  } else {
    px = texture.pixels();
  }
  const uint32_t tint = key.tint;
  const unsigned tr = tint >> 24, tg = (tint >> 16) & 0xFF, tb = (tint >> 8) & 0xFF,
                 ta = tint & 0xFF;
  for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
    if (key.greyed) {
      const Color g = GreyOf({px[i] / 255.0f, px[i + 1] / 255.0f, px[i + 2] / 255.0f});
      px[i] = px[i + 1] = px[i + 2] = Channel(g.r);
    }
    px[i] = static_cast<uint8_t>(px[i] * tr / 255);
    px[i + 1] = static_cast<uint8_t>(px[i + 1] * tg / 255);
    px[i + 2] = static_cast<uint8_t>(px[i + 2] * tb / 255);
    px[i + 3] = static_cast<uint8_t>(px[i + 3] * ta / 255);
  }
  Put(t, px.data(), w, h, opaque);
  return t;
}

void Renderer::Put(SDL_Texture* t, const uint8_t* rgba, int w, int h, bool& opaque) {
  const std::size_t n = static_cast<std::size_t>(w) * h * 4;
  opaque = true;
  for (std::size_t i = 3; i < n && opaque; i += 4) opaque = rgba[i] == 255;
  if (format_ == SDL_PIXELFORMAT_RGBA32) {
    SDL_UpdateTexture(t, nullptr, rgba, w * 4);
    return;
  }
  std::vector<uint8_t> native(n);
  SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, rgba, w * 4, format_, native.data(), w * 4);
  SDL_UpdateTexture(t, nullptr, native.data(), w * 4);
}

const Renderer::Entry* Renderer::DeviceTexture(const std::shared_ptr<Texture>& texture,
                                               const Key& key) {
  if (!key.plain() && !cache_.contains(key)) DropOtherLooks(key);
  Entry& e = cache_[key];
  if (!SameOwner(e.owner, texture)) {
    // A new texture at the address of one that is gone: start afresh.
    if (e.device) SDL_DestroyTexture(e.device);
    e = Entry{};
    e.owner = texture;
  }
  e.lastUsed = frames_;
  const uint64_t version = texture->version() + 1;
  if (e.version != version) {
    e.device = Upload(*texture, key, e.device, e.opaque);
    e.version = version;
    // The device copy is the one in memory now. Only a software renderer that bakes every
    // tint as it comes keeps the pixels of the ones it baked, for the next tint.
    if (!software_ || steadyLooks_ || key.plain()) texture->ReleasePixels();
  }
  return &e;
}

void Renderer::DropOtherLooks(const Key& key) {
  // A fade asks for a new tint each frame: the copies of looks not drawn in this frame go at
  // once rather than at the next sweep.
  for (auto it = cache_.begin(); it != cache_.end();) {
    const Key& k = it->first;
    if (k.texture == key.texture && !k.plain() && it->second.lastUsed < frames_) {
      if (it->second.device) SDL_DestroyTexture(it->second.device);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

bool Renderer::Steady(const Key& key, uint64_t version) {
  if (key.plain()) return true;
  // A texture whose pixels keep changing (a video) is not baked again each time.
  if (const auto it = cache_.find(key); it != cache_.end()) return it->second.version == version;
  uint64_t& seen = seen_[key];
  // A picture that has just come into view is taken to stay as it is; one already shown in
  // another look waits one frame to see whether the new look lasts.
  const bool known = seen != 0 || std::any_of(cache_.begin(), cache_.end(), [&](const auto& p) {
                       return p.first.texture == key.texture;
                     });
  const bool steady = !known || seen + 1 == frames_;
  seen = frames_;
  return steady;
}

void Renderer::DropUnused() {
  std::erase_if(seen_, [&](const auto& p) { return p.second + kSweepFrames < frames_; });
  for (auto it = cache_.begin(); it != cache_.end();) {
    const Entry& e = it->second;
    // Baked looks go once unused for a while; plain copies too when drawing live in software,
    // where the looks are the copies drawn.
    const bool stale =
        (!it->first.plain() || steadyLooks_) && e.lastUsed + kSweepFrames < frames_;
    if (e.owner.expired() || stale) {
      if (e.device) SDL_DestroyTexture(e.device);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

void Renderer::Draw(const DrawList& list, const Rect* area) {
  if (++frames_ % kSweepFrames == 0) DropUnused();
  int width = 0, height = 0;
  SDL_RenderGetLogicalSize(renderer_, &width, &height);
  if (width <= 0 || height <= 0) SDL_GetRendererOutputSize(renderer_, &width, &height);
  // The whole target (also when only an area is drawn, so that a quad is cut the same in
  // every frame), with a margin all round that the smoothing of edges does not cross.
  const Rect screen{{-4, -4}, {static_cast<float>(width) + 4, static_cast<float>(height) + 4}};
  SDL_RenderSetClipRect(renderer_, nullptr);
  const Color cc = list.clearColor;
  SDL_SetRenderDrawColor(renderer_, Channel(cc.r), Channel(cc.g), Channel(cc.b), 255);
  if (area) {
    const SDL_Rect sr = PixelRect(*area);
    SDL_RenderSetClipRect(renderer_, &sr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &sr);
  } else {
    SDL_RenderClear(renderer_);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  int clip = -2;             // the item clip the renderer's clip rectangle is set for
  bool clippedAway = false;  // the current clip rectangle is empty
  for (const DrawItem& item : list.items) {
    if (area && Empty(Intersection(list.Bounds(item), *area))) continue;
    if (item.clip != clip) {
      clip = item.clip;
      const Rect* itemClip = list.ClipOf(item);
      if (!itemClip && !area) {
        clippedAway = false;
        SDL_RenderSetClipRect(renderer_, nullptr);
      } else {
        const Rect r = !itemClip ? *area : area ? Intersection(*itemClip, *area) : *itemClip;
        const SDL_Rect sr = PixelRect(r);
        clippedAway = sr.w == 0 || sr.h == 0;
        SDL_RenderSetClipRect(renderer_, &sr);
      }
    }
    if (clippedAway || !Finite(item.quad)) continue;
    ScreenQuad q = item.quad;
    // Drawing a scaled or turned quad can take a picture of its whole size. A quad of one
    // colour that runs far out, or turned and longer than the screen is wide and high (a line
    // to a point far off), is cut to the part that can reach the screen; a picture that runs
    // far out, a smear of a few of its pixels at most, is not drawn.
    const float reach = screen.max.x - screen.min.x + screen.max.y - screen.min.y;
    if (Far(q) || (!item.texture && q.angle != 0 &&
                   std::max(std::abs(q.size.x), std::abs(q.size.y)) > reach)) {
      const std::optional<ScreenQuad> cut = CutTo(q, screen);
      if (!cut || item.texture) continue;
      q = *cut;
    }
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
    int tw = 1, th = 1;
    if (item.texture) {
      tw = item.texture->width();
      th = item.texture->height();
    }
    // Software renderers get the look baked into a copy; others modulate the tint.
    Key key{item.texture.get(), kWhite, item.greyed};
    // The whole pixels the quad is put on.
    const SDL_Rect at{Pixel(snapped.x), Pixel(snapped.y), Pixel(snapped.w), Pixel(snapped.h)};
    const SDL_Rect src{Pixel(std::round(item.u0 * tw)), Pixel(std::round(item.v0 * th)),
                       std::max(1, Pixel(std::round((item.u1 - item.u0) * tw))),
                       std::max(1, Pixel(std::round((item.v1 - item.v0) * th)))};
    if (software_ && item.texture) {
      key.tint = Pack(tint);
      const bool whole = src.x == 0 && src.y == 0 && src.w == tw && src.h == th;
      const bool inside = src.x >= 0 && src.y >= 0 && src.x + src.w <= tw && src.y + src.h <= th;
      if (steadyLooks_ && straight && inside && at.w > 0 && at.h > 0 && at.w <= kMaxBakedSide &&
          at.h <= kMaxBakedSide && (at.w != src.w || at.h != src.h || !whole)) {
        // Baked at the size it is drawn, of the part it shows: then blitted unscaled, which
        // also keeps the pixels of a frame drawn in parts the same as of one drawn whole.
        key.width = at.w;
        key.height = at.h;
        if (!whole) {
          key.srcX = src.x;
          key.srcY = src.y;
          key.srcW = src.w;
          key.srcH = src.h;
        }
      }
      if (steadyLooks_ && !Steady(key, item.texture->version() + 1)) {
        key = Key{item.texture.get(), kWhite, item.greyed};
      }
    }
    const Entry* device = item.texture ? DeviceTexture(item.texture, key) : nullptr;
    SDL_Texture* tex = device ? device->device : item.texture ? nullptr : white_;
    if (!tex) continue;
    const Color mod = software_ && item.texture && key.tint == Pack(tint) ? Color{} : tint;
    SDL_SetTextureColorMod(tex, Channel(mod.r), Channel(mod.g), Channel(mod.b));
    SDL_SetTextureAlphaMod(tex, Channel(mod.a));
    // An opaque picture drawn unturned and at full alpha covers what is under it: copied, not
    // blended (the same pixels, far faster in software).
    const bool cover = device && device->opaque && straight && Channel(mod.a) == 255;
    SDL_SetTextureBlendMode(tex, cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (key.width > 0) {
      SDL_RenderCopy(renderer_, tex, nullptr, &at);  // baked at the size it is drawn
      continue;
    }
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
