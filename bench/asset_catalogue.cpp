// Asset catalogue: a sprite load served from the cache, and the resolution of a large label,
// each measured from the call to the frame on which it completes.
#include "engine/assets/asset_catalogue.h"

#include <benchmark/benchmark.h>

#include <memory>

#include "app/app.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/main/engine.h"

namespace {

using namespace lumora;

std::unique_ptr<engine::Engine> MakeEngine() {
  return std::make_unique<engine::Engine>(
      std::make_unique<engine::HeadlessBackend>(),
      engine::EngineOptions{
          .contentDir = DefaultContentDir(), .assetsDir = DefaultAssetsDir(), .headless = true});
}

void BM_CachedSpriteLoad(benchmark::State& state) {
  auto eng = MakeEngine();
  auto& cat = eng->service<engine::AssetCatalogue>();
  auto first = cat.LoadSprite("lion");
  eng->Frame();
  if (!first->succeeded()) state.SkipWithError("lion did not load: assets not baked?");
  for (auto _ : state) {
    auto op = cat.LoadSprite("lion");
    eng->Frame();  // completes on the next frame
    if (!op->succeeded()) state.SkipWithError("cached load failed");
    benchmark::DoNotOptimize(op->value);
  }
}
BENCHMARK(BM_CachedSpriteLoad)->Unit(benchmark::kMicrosecond);

void BM_ResolveLabelOf650Keys(benchmark::State& state) {
  auto eng = MakeEngine();
  auto& cat = eng->service<engine::AssetCatalogue>();
  for (auto _ : state) {
    auto op = cat.ResolveLocations("Alphabets");
    eng->Frame();
    if (op->count() != 650) state.SkipWithError("Alphabets does not hold 650 keys");
    benchmark::DoNotOptimize(op->locations.data());
  }
}
BENCHMARK(BM_ResolveLabelOf650Keys)->Unit(benchmark::kMicrosecond);

// Reading catalog.json, once per engine when the first scene loads.
void BM_ReadCatalogue(benchmark::State& state) {
  for (auto _ : state) {
    engine::CatalogueIndex index;
    index.Read(DefaultAssetsDir());
    if (!index.loaded()) state.SkipWithError("no catalogue");
    benchmark::DoNotOptimize(index.size());
  }
}
BENCHMARK(BM_ReadCatalogue)->Unit(benchmark::kMillisecond);

// The frame alone, to read the two figures above without it.
void BM_EmptyFrame(benchmark::State& state) {
  auto eng = MakeEngine();
  eng->service<engine::AssetCatalogue>();
  for (auto _ : state) eng->Frame();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
