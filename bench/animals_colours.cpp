// The animal colouring games on the real main scene, headless: an AnimalsIntermediateSet51To54
// game opened as the level map opens it, to its first activity waiting for drops, and a whole
// game played by dragging its two paint blobs onto the picture, measured per frame.
#include "app/activities/animals/animal_colour_game.h"
#include "bench/animal_bench.h"

namespace {

using namespace lumora;
using Game = AnimalsIntermediateSet51To54;

void BM_AnimalColourGameOpens(benchmark::State& state) {
  bench::AnimalGameOpens<Game>(state, 105);
}
BENCHMARK(BM_AnimalColourGameOpens)->Unit(benchmark::kMillisecond)->Iterations(10);

// Both blobs of every activity dragged onto the picture over 12 held frames each.
void BM_AnimalColourGamePlayedPerFrame(benchmark::State& state) {
  bench::AnimalGamePlayedPerFrame<Game>(state, 106, [](bench::LineFrames& run, Game& s) {
    for (engine::GameObject* blob : s.blobs) run.DrawLine(blob, s.target());
  });
}
BENCHMARK(BM_AnimalColourGamePlayedPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
