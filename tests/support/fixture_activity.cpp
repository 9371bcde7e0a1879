/*
 * Plays activities through the base class and logs how their pictures load. Start launches
 * Download, which waits for the asset locations and then starts ShowActivity; NextActivity runs
 * the same routine for the following index. The pictures load one after the other, so the log
 * follows their order within an activity.
 */
#include "tests/support/fixture_activity.h"

#include "engine/assets/asset_catalogue.h"
#include "engine/core/game_object.h"
#include "engine/main/engine.h"
#include "engine/ui/text.h"

namespace lumora::testing {

void FixtureActivity::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  f.Field("picture1", picture1)
      .Field("picture2", picture2)
      .Field("slots", slots)
      .Field("otherSlots", otherSlots)
      .Field("activities", activities);
}

void FixtureActivity::Bind(engine::Methods& m) {
  ParentSet::Bind(m);
  m.Add("Back", [this] { GoBack(); });
  m.Add("Home", [this] { GoHome(); });
  m.Add("Next", [this] { GoNext(); });
  // Replay and Speaker are bound to empty operations, so a call by either name finds a method and
  // changes nothing.
  m.Add("Replay", [this] {});
  m.Add("Speaker", [this] {});
}

void FixtureActivity::Start() {
  // When this fails, started stays false and no routine runs.
  if (!InitGameManager()) return;
  started = true;
  SetCurrentScene("ActivityFixture");
  InitLoadingAnimation();
  InitGameObjectsResolution({picture1, picture2}, {&slots, &otherSlots});
  StartRoutine(Download());
}

void FixtureActivity::Update() {
  PlayingAnimation();
  AndroidCodeOnUpdate();
}

engine::Routine FixtureActivity::Download() {
  auto located = engine().service<engine::AssetCatalogue>().ResolveLocations(label);
  co_await engine::Await(located);
  MoveInUI();
  StartRoutine(ShowActivity(currentActivity));
}

void FixtureActivity::NextActivity() {
  ++currentActivity;
  StartRoutine(ShowActivity(currentActivity));
}

engine::Routine FixtureActivity::ShowActivity(int index) {
  StartRoutine(TransitionFade());
  Shuffle(slots);
  // An index past the end, such as 2 with two activities, stops here: the fade and the shuffle
  // have run, but nothing is loaded and shown does not rise.
  if (index < 0 || index >= static_cast<int>(activities.size())) co_return;
  // A copy, because the routine is suspended several times below and a reference would dangle if
  // the list were changed meanwhile.
  const Activity a = activities[static_cast<std::size_t>(index)];
  if (instructionText) instructionText->text = a.instruction;
  auto& assets = engine().service<engine::AssetCatalogue>();
  engine::GameObject* pictures[2] = {picture1, picture2};
  const std::string keys[2] = {a.picture1, a.picture2};
  for (int i = 0; i < 2; ++i) {
    pictures[i]->transform().SetPosition(slots[static_cast<std::size_t>(i)]);
    auto load = assets.LoadSprite(keys[i]);
    co_await engine::Await(load);
    // Logged for failed loads too; only the sprite and its fade depend on success.
    loadOrder.push_back(keys[i]);
    loadTimes.push_back(engine().time().time);
    if (load->succeeded()) {
      SetSprite(pictures[i], load->value);
      SetFadingState(pictures[i], 1);
    }
  }
  StopLoadingPlaying();
  InitFinished();
  // An instruction equal to the previous activity's is not spoken again.
  if (a.instruction != lastInstruction) SpeakerPlay(a.instruction);
  lastInstruction = a.instruction;
  SetColliderListState({picture1, picture2}, true);
  co_await engine::Seconds(0.25);
  HideConfetti();
  ++shown;
}

}  // namespace lumora::testing
