// The animal line games on the real main scene, headless: an AnimalsIntermediateSet16To18 game
// opened as the level map opens it, to its first activity waiting for answers, and a whole game
// played by drawing its four lines with the pointer, measured per frame.
#include "app/activities/animals/animal_line_scenes.h"
#include "bench/animal_bench.h"

namespace {

using namespace lumora;
using Game = AnimalsIntermediateSet16To18;

void BM_AnimalFourLinesGameOpens(benchmark::State& state) {
  bench::AnimalGameOpens<Game>(state, 70);
}
BENCHMARK(BM_AnimalFourLinesGameOpens)->Unit(benchmark::kMillisecond)->Iterations(10);

// Every line of every activity drawn over 12 held frames.
void BM_AnimalFourLinesGamePlayedPerFrame(benchmark::State& state) {
  bench::AnimalGamePlayedPerFrame<Game>(state, 71, [](bench::LineFrames& run, Game& s) {
    for (int k = 0; k < s.lineCount(); ++k) run.DrawLine(s.Question(k), s.Answer(k));
  });
}
BENCHMARK(BM_AnimalFourLinesGamePlayedPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
