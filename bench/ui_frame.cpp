// One frame drawn headless of a busy screen: 300 UI elements over 100 sprites.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/assets/builtin_sprites.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world2d/camera.h"
#include "engine/world2d/sprite_renderer.h"

namespace {

using namespace lumora::engine;

constexpr int kSprites = 100;
constexpr int kTiles = 100;  // three UI elements each: tile, icon, caption

struct BusyScreen {
  HeadlessBackend* backend;
  std::unique_ptr<Engine> engine;

  BusyScreen() {
    auto b = std::make_unique<HeadlessBackend>(ScreenSize{1920, 1080});
    backend = b.get();
    engine = std::make_unique<Engine>(std::move(b), EngineOptions{.headless = true});
    Scene& s = engine->scenes().CreateScene("Busy");
    s.CreateObject("Camera").Add<Camera>();
    for (int i = 0; i < kSprites; ++i) {
      GameObject& go = s.CreateObject("Sprite" + std::to_string(i));
      go.transform().SetLocalPosition({-8.0f + static_cast<float>(i % 20) * 0.8f,
                                       -4.0f + static_cast<float>(i / 20) * 2.0f, 0});
      go.transform().SetLocalScale({0.6f, 0.6f, 1});
      SpriteRenderer& r = go.Add<SpriteRenderer>();
      r.sprite = BuiltinSprite(i % 2 ? "builtin/circle" : "builtin/rounded");
      r.color = Color::Rgb255(0x56, 0xCC, 0xF2);
    }
    GameObject& canvas = s.CreateObject("Canvas");
    canvas.AddRectTransform();
    canvas.Add<Canvas>();
    for (int i = 0; i < kTiles; ++i) {
      GameObject& tile = s.CreateObject("Tile" + std::to_string(i), &canvas);
      RectTransform& r = tile.AddRectTransform();
      r.anchoredPosition = {-855.0f + static_cast<float>(i % 10) * 190.0f,
                            430.0f - static_cast<float>(i / 10) * 96.0f};
      r.sizeDelta = {170, 86};
      Image& image = tile.Add<Image>();
      image.sprite = BuiltinSprite("builtin/rounded");
      GameObject& icon = s.CreateObject("Icon", &tile);
      icon.AddRectTransform().sizeDelta = {40, 40};
      icon.rectTransform()->anchoredPosition = {-55, 0};
      Image& dot = icon.Add<Image>();
      dot.sprite = BuiltinSprite("builtin/circle");
      dot.color = Color::Rgb255(0xF2, 0x99, 0x4A);
      GameObject& caption = s.CreateObject("Caption", &tile);
      caption.AddRectTransform().sizeDelta = {100, 60};
      caption.rectTransform()->anchoredPosition = {25, 0};
      Text& text = caption.Add<Text>();
      text.text = std::to_string(1000 + i);
      text.fontSize = 34;
      text.color = {0.1f, 0.1f, 0.1f, 1};
    }
    engine->Frame();
    backend->DrawFrame(*engine);  // fonts opened and texts drawn once, as on any later frame
  }
};

// A frame's CPU work: the engine's step and the frame's draw list (what the window's renderer
// is handed; its pixels are the graphics device's work).
void BM_BusyScreenFrame(benchmark::State& state) {
  BusyScreen screen;
  FrameBuilder builder(*screen.engine);
  DrawList list;
  for (auto _ : state) {
    screen.engine->Frame();
    builder.Build(list);
    benchmark::DoNotOptimize(list.items.data());
  }
  state.counters["items"] = static_cast<double>(list.items.size());
  state.SetLabel("300 UI elements, 100 sprites, 1920x1080");
}
BENCHMARK(BM_BusyScreenFrame)->Unit(benchmark::kMicrosecond);

// The same frame with its pixels made on the CPU by SDL's software renderer, as a screenshot
// makes them.
void BM_BusyScreenFrameRasterisedInSoftware(benchmark::State& state) {
  BusyScreen screen;
  for (auto _ : state) {
    screen.engine->Frame();
    screen.backend->DrawFrame(*screen.engine);
  }
}
BENCHMARK(BM_BusyScreenFrameRasterisedInSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
