/*
 * Carries a scene from start-up through its activities to the set's win. The set range is fixed at
 * construction from the scene name; StartScene turns the current set number into a list and shows
 * the first activity once the pictures' label has resolved. A family's win then calls
 * NextActivity, which starts the next show or the set's win. currentActivity is the shared
 * position: the speaker, the praise and the progress mark read it, so it moves only after they are
 * done with an activity.
 */
#include "app/activities/common/activity_base.h"

#include <set>
#include <utility>

#include "app/activities/common/animal_game_table.h"
#include "app/activities/common/set_table.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/test_hooks.h"
#include "engine/main/engine.h"
#include "engine/world2d/world_pointer.h"

namespace lumora {

// With first 2726 and count 25, ID 2730 gives index 4, while 2751 gives k = 25, one past the end,
// and outOfRange decides: 0, 24 or -1.
int SetRange::IndexOf(int setId) const {
  // An empty range must leave here, or kFirst would name set 0 where there is none.
  if (count <= 0) return -1;
  const int k = setId - first;
  if (k >= 0 && k < count) return k;
  switch (outOfRange) {
    case OutOfRangeSet::kFirst:
      return 0;
    case OutOfRangeSet::kLast:
      return count - 1;
    case OutOfRangeSet::kNone:
      break;
  }
  return -1;
}

// round is declared before sceneName_, so it is initialised while the parameter still holds the
// name; the move comes last.
ActivityBase::ActivityBase(std::string sceneName)
    : round(*this, sceneName), sceneName_(std::move(sceneName)) {
  if (const auto r = SetRangeOfScene(sceneName_)) {
    range.first = r->first;
    // Both ends are inclusive: 2701 to 2725 makes 25 sets.
    range.count = r->last - r->first + 1;
  } else if (const auto run = AnimalRunOf(sceneName_)) {
    // An animal game scene plays its run of game numbers, which are not set IDs.
    range.first = run->first;
    range.count = run->last - run->first + 1;
  } else {
    engine::Log::Error("no set range for scene " + sceneName_);
  }
}

void ActivityBase::Bind(engine::Methods& m) {
  ParentSet::Bind(m);
  m.Add("Back", [this] { Back(); });
  m.Add("Home", [this] { Home(); });
  m.Add("Replay", [this] { Replay(); });
  m.Add("Next", [this] { Next(); });
  m.Add("Speaker", [this] { Speaker(); });
}

void ActivityBase::Back() { GoBack(); }
void ActivityBase::Home() { GoHome(); }
void ActivityBase::Next() { GoNext(); }

void ActivityBase::Replay() {
  if (leaving()) return;
  currentActivity = 0;
  GoReplay();
  StartRoutine(ShowActivity(0));
}

void ActivityBase::Speaker() {
  // Calls SpeakerPlay directly, since SpeakNew would stay silent on a repeated instruction.
  if (HasCurrent()) SpeakerPlay(InstructionOf(currentActivity));
}

bool ActivityBase::StartScene(const std::vector<engine::GameObject*>& scaled,
                              const std::vector<std::vector<engine::Vec3>*>& positions) {
  if (!InitGameManager()) return false;
  SetCurrentScene(sceneName_);
  ChooseActivities(range.IndexOf(currentSetNumber));
  InitLoadingAnimation();
  InitGameObjectsResolution(scaled, positions);
  StartRoutine(ResolveLabelThenShow());
  return true;
}

engine::Routine ActivityBase::ResolveLabelThenShow() {
  auto located = engine().service<engine::AssetCatalogue>().ResolveLocations(PicturesLabel());
  co_await engine::Await(located);  // whatever the outcome, the activity is shown
  MoveInUI();
  StartRoutine(ShowActivity(currentActivity));
}

// out is written after the wait, so the caller's variable must outlive the load.
engine::Routine ActivityBase::Load(const std::string& key, engine::SpritePtr& out) {
  auto load = engine().service<engine::AssetCatalogue>().LoadSprite(key);
  co_await engine::Await(load);
  out = load->succeeded() ? load->value : nullptr;
}

engine::Routine ActivityBase::LoadPicture(engine::GameObject* go, const std::string& key,
                                          bool* loaded) {
  engine::SpritePtr sprite;
  co_await Load(key, sprite);
  // Reported before the early return, so the caller learns of a failure too.
  if (loaded) *loaded = sprite != nullptr;
  if (!sprite) co_return;
  SetSprite(go, sprite);
  SetFadingState(go, 1);
}

engine::Routine ActivityBase::Celebrate(bool stopSpeech, engine::Vec3 confettiAt,
                                        float praiseDelay) {
  if (stopSpeech) StopSpeech();
  PlayActivityWinAudio();
  if (praiseDelay > 0) co_await engine::Seconds(praiseDelay);
  ActivityDoneAudio(currentActivity);
  co_await engine::Seconds(0.5);
  ShowConfetti(confettiAt);
  co_await engine::Seconds(0.25);
}

void ActivityBase::NextActivity() {
  // Marked before the increment, while the index still names the activity just won. With five
  // activities, winning index 4 raises it to 5 and the set is won.
  MarkIndexCounter(currentActivity);
  ++currentActivity;
  if (currentActivity >= ActivityCount()) {
    StartRoutine(SetWin());
  } else {
    StartRoutine(ShowActivity(currentActivity));
  }
}

void ActivityBase::SpeakNew(const std::string& instruction) {
  if (instruction != lastInstruction) SpeakerPlay(instruction);
  lastInstruction = instruction;
}

engine::Routine ActivityBase::OpenForAnswers(std::optional<std::string> instruction,
                                             std::vector<engine::GameObject*> colliders) {
  StopLoadingPlaying();
  InitFinished();
  if (instruction) SpeakNew(*instruction);
  SetColliderListState(colliders, true);
  round.OpenAnswers();
  // Answers are already open during this wait. A win through Celebrate shows confetti after 0.5 s
  // at the earliest, so hiding it at 0.25 s cannot remove the new win's.
  co_await engine::Seconds(0.25);
  HideConfetti();
}

void ActivityBase::FinishFrame() {
  PlayingAnimation();
  AndroidCodeOnUpdate();
}

engine::GameObject* ActivityBase::TappedObject() const {
  if (!InputOpen()) return nullptr;
  return engine().service<engine::WorldPointer>().PressedIn(gameObject().scene());
}

void ActivityBase::RegisterFlagReset(const void* flags, std::function<void()> reset) {
  static std::set<const void*> registered;
  // The set is keyed by the flag's address, so building the same scene again adds no second reset.
  if (registered.insert(flags).second) engine::TestHooks::RegisterReset(std::move(reset));
}

}  // namespace lumora
