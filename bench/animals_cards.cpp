// The animal card game on the real main scene, headless: an AnimalsIntermediateSet23To27 game
// opened as the level map opens it, to its first activity waiting for taps, and a whole game
// played by tapping its cards with the pointer, measured per frame.
#include "app/activities/animals/animal_card_game.h"
#include "bench/animal_bench.h"

namespace {

using namespace lumora;
using Game = AnimalsIntermediateSet23To27;

// A press and a release on an object, a frame each, then one more frame.
void Tap(bench::LineFrames& run, engine::GameObject* go) {
  const engine::Vec2 at = run.Screen(go);
  run.engine.input().QueuePointerDown(at);
  run.Frame();
  run.engine.input().QueuePointerUp(at);
  run.Frame();
  run.Frame();
}

void BM_AnimalCardGameOpens(benchmark::State& state) { bench::AnimalGameOpens<Game>(state, 77); }
BENCHMARK(BM_AnimalCardGameOpens)->Unit(benchmark::kMillisecond)->Iterations(10);

// In every activity a try that is no pair, its turn back, then the three pairs.
void BM_AnimalCardGamePlayedPerFrame(benchmark::State& state) {
  bench::AnimalGamePlayedPerFrame<Game>(state, 79, [](bench::LineFrames& run, Game& s) {
    Tap(run, s.Card(0));
    Tap(run, s.Card(3));
    for (int i = 0; i < 70; ++i) run.Frame();
    for (int c = 0; c < s.cardCount(); ++c) Tap(run, s.Card(c));
  });
}
BENCHMARK(BM_AnimalCardGamePlayedPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
