#pragma once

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
// once it is gone.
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
  struct Entry {
    std::weak_ptr<Texture> owner;
    SDL_Texture* plain = nullptr;
    SDL_Texture* grey = nullptr;
    uint64_t plainVersion = 0;
    uint64_t greyVersion = 0;
  };

  SDL_Texture* DeviceTexture(const std::shared_ptr<Texture>& texture, bool greyed);
  SDL_Texture* Upload(const Texture& texture, bool greyed, SDL_Texture* reuse);
  void DropExpired();

  SDL_Renderer* renderer_;
  SDL_Texture* white_ = nullptr;  // one pixel, for plain quads
  std::unordered_map<const Texture*, Entry> cache_;
  uint64_t frames_ = 0;
};

}  // namespace lumora::engine
