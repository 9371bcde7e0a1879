#include "app/activities/animals/animal_frame.h"

#include <algorithm>
#include <utility>

#include "app/motion/fading_sprite.h"
#include "app/motion/moving_go.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace lumora {

namespace {

using C = AnimalGameClass;
using P = C::Praise;
using W = C::Win;
using F = C::Confetti;

C Row(std::string_view scene, F confetti, P praise, W win) {
  C c;
  c.scene = scene;
  c.confetti = confetti;
  c.praise = praise;
  c.win = win;
  return c;
}

std::vector<C> MakeTable() {
  std::vector<C> t = {
      Row("AnimalsBasicSet1To5", F::kQuestion, P::kCompleted, W::kLong),
      Row("AnimalsBasicSet6To10", F::kOrigin, P::kClip, W::kShort),
      Row("AnimalsBasicSet11To15", F::kQuestion, P::kCompleted, W::kLong),
      Row("AnimalsBasicSet16To20", F::kQuestion, P::kCompleted, W::kLong),
      Row("AnimalsBasicSet21To24", F::kQuestion, P::kCompleted, W::kLong),
      Row("AnimalsBasicSet25To27", F::kQuestion, P::kCompleted, W::kLong),
      Row("AnimalsBasicSet28To34", F::kLeftHalf, P::kCompleted, W::kLong),
      Row("AnimalsBasicSet35To38", F::kQuestion, P::kCompleted, W::kLong),
      Row("AnimalsBasicSet39To42", F::kQuestionBackground, P::kCompleted, W::kLong),
      Row("AnimalsBasicSet43To47", F::kQuestionBackground, P::kCompleted, W::kLong),
      Row("AnimalsBasicSet48To50", F::kOrigin, P::kClip, W::kShort),
      Row("AnimalsBasicSet51To54", F::kQuestion, P::kClip, W::kLong),
      Row("AnimalsIntermediateSet1To4", F::kAnswer, P::kCompleted, W::kLong),
      Row("AnimalsIntermediateSet5To8", F::kQuestion, P::kClip, W::kLong),
      Row("AnimalsIntermediateSet9To11", F::kQuestionBackground, P::kCompleted, W::kLong),
      Row("AnimalsIntermediateSet12To15", F::kQuestionBackground, P::kCompleted, W::kLong),
      Row("AnimalsIntermediateSet16To18", F::kOrigin, P::kClip, W::kShort),
      Row("AnimalsIntermediateSet19To22", F::kAnswer, P::kCompleted, W::kLong),
      Row("AnimalsIntermediateSet23To27", F::kOrigin, P::kClip, W::kShort),
      Row("AnimalsIntermediateSet28To33", F::kOrigin, P::kClip, W::kShort),
      Row("AnimalsIntermediateSet34To39", F::kOrigin, P::kCompleted, W::kLong),
      Row("AnimalsIntermediateSet40To42", F::kAnswer, P::kCompleted, W::kLong),
      Row("AnimalsIntermediateSet43To46", F::kOrigin, P::kClip, W::kLong),
      Row("AnimalsIntermediateSet47To50", F::kQuestion, P::kClip, W::kShort),
      Row("AnimalsIntermediateSet51To54", F::kOutline, P::kClip, W::kLong),
  };
  auto row = [&t](std::string_view scene) -> C& {
    return *std::find_if(t.begin(), t.end(), [&](const C& c) { return c.scene == scene; });
  };
  for (auto s : {"AnimalsBasicSet1To5", "AnimalsIntermediateSet1To4",
                 "AnimalsIntermediateSet19To22", "AnimalsIntermediateSet28To33",
                 "AnimalsIntermediateSet40To42"}) {
    row(s).speakTitle = true;
  }
  row("AnimalsBasicSet16To20").activityWinClip = false;
  row("AnimalsIntermediateSet34To39").clearsPressedAtShow = false;
  row("AnimalsIntermediateSet43To46").clearsPressedAtShow = false;
  for (auto s : {"AnimalsIntermediateSet16To18", "AnimalsIntermediateSet23To27",
                 "AnimalsIntermediateSet28To33", "AnimalsIntermediateSet47To50"}) {
    row(s).shortWinFirstWait = 0.25;
  }
  return t;
}

}  // namespace

const std::vector<AnimalGameClass>& AnimalGameClasses() {
  static const std::vector<AnimalGameClass> table = MakeTable();
  return table;
}

std::optional<AnimalGameClass> AnimalGameClassOf(std::string_view scene) {
  for (const AnimalGameClass& c : AnimalGameClasses()) {
    if (c.scene == scene) return c;
  }
  return std::nullopt;
}

void AnimalFrame::Praise(engine::Vec3 at, const std::string& completed) const {
  switch (row_.confetti) {
    case F::kOrigin:
      scene_.ShowConfetti({0, 0, 0});
      break;
    case F::kOutline:
      scene_.ShowConfetti(at);
      break;
    case F::kQuestion:
    case F::kAnswer:
    case F::kLeftHalf:
    case F::kQuestionBackground:
      scene_.ShowConfetti({at.x, at.y, 1});
      break;
  }
  if (row_.activityWinClip) scene_.PlayActivityWinAudio();
  if (row_.praise == AnimalGameClass::Praise::kCompleted) {
    scene_.SpeakerPlay(completed);
  } else {
    scene_.ActivityDoneAudio(scene_.currentActivity);
  }
}

engine::Routine AnimalFrame::LongWin(engine::GameObject* solved,
                                     std::vector<engine::GameObject*> others,
                                     std::function<void()> beforeMove) const {
  std::vector<engine::GameObject*> one;
  if (solved) one.push_back(solved);
  co_await LongWin(std::move(one), std::move(others), std::move(beforeMove));
}

engine::Routine AnimalFrame::LongWin(std::vector<engine::GameObject*> solved,
                                     std::vector<engine::GameObject*> others,
                                     std::function<void()> beforeMove) const {
  co_await engine::Seconds(0.25);
  if (beforeMove) beforeMove();
  auto each = [&solved](auto&& act) {
    for (engine::GameObject* go : solved) act(*go);
  };
  each([](engine::GameObject& go) {
    if (auto* m = go.Get<MovingGO>()) m->MoveIn(1);
  });
  scene_.SetFadingListState(others, 0);
  co_await engine::Seconds(1);
  each([](engine::GameObject& go) {
    if (auto* f = go.Get<FadingSprite>()) f->FadeOut(0.5f);
  });
  co_await engine::Seconds(0.5);
  each([](engine::GameObject& go) {
    if (auto* m = go.Get<MovingGO>()) m->MoveOut(0.25f);
  });
  co_await engine::Seconds(0.25);
}

engine::Routine AnimalFrame::ShortWin(std::vector<engine::GameObject*> pictures,
                                      std::function<void()> atFade) const {
  if (row_.shortWinFirstWait > 0) co_await engine::Seconds(row_.shortWinFirstWait);
  scene_.SetFadingListState(pictures, 0);
  if (atFade) atFade();
  co_await engine::Seconds(0.25);
}

void AnimalFrame::SpeakTitle() const { engine::Log::Debug(std::string(row_.scene) + ": title"); }

}  // namespace lumora
