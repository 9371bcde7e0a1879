// The animal slot games on the real main scene, headless: an AnimalsIntermediateSet28To33 game
// (three animals of three sizes into their blocks) opened as the level map opens it, to its
// first activity waiting for answers, and a whole game played by dragging every animal onto its
// block with the pointer, measured per frame.
#include "app/activities/animals/animal_slot_scenes.h"
#include "bench/animal_bench.h"

namespace {

using namespace lumora;
using Game = AnimalsIntermediateSet28To33;

void BM_AnimalSizeGameOpens(benchmark::State& state) { bench::AnimalGameOpens<Game>(state, 83); }
BENCHMARK(BM_AnimalSizeGameOpens)->Unit(benchmark::kMillisecond)->Iterations(10);

// Every animal of every activity dragged onto its block over 12 held frames.
void BM_AnimalSizeGamePlayedPerFrame(benchmark::State& state) {
  bench::AnimalGamePlayedPerFrame<Game>(state, 84, [](bench::LineFrames& run, Game& s) {
    run.DrawLine(s.answer1, s.question1);
    run.DrawLine(s.answer2, s.question2);
    run.DrawLine(s.answer3, s.question3);
  });
}
BENCHMARK(BM_AnimalSizeGamePlayedPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
