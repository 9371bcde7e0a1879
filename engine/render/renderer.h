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
// once it is gone. A software renderer tints pixels slowly, so for it each tint of a texture
// is baked into a copy of its own (copies unused for a while are dropped).
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* renderer);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears and draws the list (presenting is the caller's).
  void Draw(const DrawList& list);
  // Device textures held now.
  std::size_t cachedTextures() const { return cache_.size(); }

 private:
  struct Key {
    const Texture* texture;
    uint32_t tint;  // RGBA8 baked into the copy; white: none
    bool greyed;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    std::weak_ptr<Texture> owner;
    SDL_Texture* device = nullptr;
    uint64_t version = 0;  // the texture's version + 1; 0: never uploaded
    uint64_t lastUsed = 0;
  };

  SDL_Texture* DeviceTexture(const std::shared_ptr<Texture>& texture, bool greyed, uint32_t tint);
  SDL_Texture* Upload(const Texture& texture, bool greyed, uint32_t tint, SDL_Texture* reuse);
  void DropUnused();

  SDL_Renderer* renderer_;
  bool software_ = false;
  SDL_Texture* white_ = nullptr;  // one pixel, for plain quads
  std::unordered_map<Key, Entry, KeyHash> cache_;
  uint64_t frames_ = 0;
};

}  // namespace lumora::engine
