#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace lumora::engine {

class Texture;

// Draws frames through an SDL renderer: the window's in the real program, a software
// renderer on a surface when headless. Engine textures are uploaded on first use and again
// when their version changes; the device copies are keyed on the engine texture and dropped
// once it is gone. Once a picture's plain device copy is made, its decoded pixels are dropped
// (a picture kept encoded decodes again should another copy be needed).
//
// A software renderer tints and scales pixels slowly, so for it a texture's look (its tint,
// greyed or not, and with BakeSteadyLooks the size it is drawn at) is baked into a copy of
// its own; copies of other looks not drawn in the frame, and any unused for a while, are
// dropped.
class Renderer {
 public:
  // Device textures are made in format, an SDL pixel format with alpha (the target's, so that
  // drawing them needs no conversion); 0: RGBA, 8 bits a channel, as engine textures are.
  explicit Renderer(SDL_Renderer* renderer, uint32_t format = 0);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears and draws the list (presenting is the caller's). With an area, only that part of
  // the target is cleared and drawn, and items that cannot touch it are skipped: the rest of
  // the target keeps what it showed.
  void Draw(const DrawList& list, const Rect* area = nullptr);
  // For frames drawn live in software: a look is baked only once it was drawn in the frame
  // before too (until then the blit tints and scales), and unturned pictures drawn at another
  // size get a copy at that size. A fade, a new tint each frame, then costs one pass over its
  // pixels a frame rather than a bake and a blit; a still picture costs a plain blit.
  void BakeSteadyLooks() { steadyLooks_ = true; }
  // Device textures held now.
  std::size_t cachedTextures() const { return cache_.size(); }

 private:
  // A texture in a look.
  struct Key {
    const Texture* texture;
    uint32_t tint;  // RGBA8 baked into the copy; white: none
    bool greyed;
    int width = 0, height = 0;  // the copy's size; 0: the texture's
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0;  // the part of the texture it shows; 0: all
    bool operator==(const Key&) const = default;
    bool plain() const { return tint == 0xFFFFFFFF && !greyed && width == 0; }
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    std::weak_ptr<Texture> owner;
    SDL_Texture* device = nullptr;
    uint64_t version = 0;  // the texture's version + 1; 0: never uploaded
    uint64_t lastUsed = 0;
    bool opaque = false;  // every pixel of the device copy has full alpha
  };

  // The device copy of a texture in a look, made or refreshed as needed (its device is nullptr
  // when it cannot be made).
  const Entry* DeviceTexture(const std::shared_ptr<Texture>& texture, const Key& key);
  SDL_Texture* Upload(const Texture& texture, const Key& key, SDL_Texture* reuse, bool& opaque);
  // Writes RGBA pixels into a device texture, converted to its format; opaque tells whether
  // every pixel has full alpha.
  void Put(SDL_Texture* t, const uint8_t* rgba, int w, int h, bool& opaque);
  void DropUnused();
  // Drops the copies of the texture's other baked looks that were not drawn in this frame.
  void DropOtherLooks(const Key& key);
  // The look is baked already (for this version of the texture), or is worth baking: asked for
  // in the frame before too (noted), or the texture's first look.
  bool Steady(const Key& key, uint64_t version);

  SDL_Renderer* renderer_;
  uint32_t format_;
  bool software_ = false;
  bool steadyLooks_ = false;
  SDL_Texture* white_ = nullptr;  // one pixel, for plain quads
  std::unordered_map<Key, Entry, KeyHash> cache_;
  std::unordered_map<Key, uint64_t, KeyHash> seen_;  // the frame a look not baked was drawn
  uint64_t frames_ = 0;
};

}  // namespace lumora::engine
