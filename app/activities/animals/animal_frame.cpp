/*
 * Turns the words in an animal game class's tuning into enums and plays the win steps they select.
 * A win calls Praise first, which does not wait, and then awaits LongWin or ShortWin before moving
 * on. AnimalFrame holds only references to the scene and the tuning row, so both must outlive it,
 * and the frame must outlive a routine that is still waiting. The row is read at each call, so
 * values loaded after the frame is built still count.
 */
#include "app/activities/animals/animal_frame.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "app/motion/fading_sprite.h"
#include "app/motion/moving_go.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace lumora {

namespace {

using F = AnimalGameClass::Confetti;

// The word of each value, in the order of the enum; a word off the list reads as the first.
template <class Enum, std::size_t N>
Enum FromWord(const std::string& word, const std::array<std::string_view, N>& words) {
  const auto at = std::find(words.begin(), words.end(), word);
  return static_cast<Enum>(at == words.end() ? 0 : at - words.begin());
}

// FromWord casts the index found here straight to the enum, so "leftHalf" at index 2 becomes
// kLeftHalf. Reordering a table or its enum alone would silently change what scene data means.
constexpr std::array<std::string_view, 6> kConfettiWords = {
    "question", "answer", "leftHalf", "questionBackground", "outline", "origin"};
constexpr std::array<std::string_view, 2> kPraiseWords = {"completed", "clip"};
constexpr std::array<std::string_view, 2> kWinWords = {"long", "short"};

}  // namespace

AnimalGameClass::Confetti AnimalGameClass::ConfettiPlace() const {
  return FromWord<Confetti>(confetti, kConfettiWords);
}

AnimalGameClass::Praise AnimalGameClass::PraiseKind() const {
  return FromWord<Praise>(praise, kPraiseWords);
}

AnimalGameClass::Win AnimalGameClass::WinKind() const { return FromWord<Win>(win, kWinWords); }

void AnimalGameClass::Describe(engine::Fields& f) {
  f.Field("confetti", confetti).Field("praise", praise).Field("win", win);
  f.Field("activityWinClip", activityWinClip).Field("clearsPressedAtShow", clearsPressedAtShow);
  f.Field("speakTitle", speakTitle).Field("writesInstruction", writesInstruction);
  f.Field("shortWinFirstWait", shortWinFirstWait);
}

void AnimalFrame::Praise(engine::Vec3 at, const std::string& completed) const {
  switch (row_.ConfettiPlace()) {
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
      // The four words differ only in whose position the caller passes as `at`; {3, 2, 5} bursts
      // at {3, 2, 1}.
      scene_.ShowConfetti({at.x, at.y, 1});
      break;
  }
  if (row_.activityWinClip) scene_.PlayActivityWinAudio();
  if (row_.PraiseKind() == AnimalGameClass::Praise::kCompleted) {
    scene_.SpeakerPlay(completed);
  } else {
    // The clip follows the scene's currentActivity at this moment, and `completed` goes unused.
    scene_.ActivityDoneAudio(scene_.currentActivity);
  }
}

engine::Routine AnimalFrame::LongWin(engine::GameObject* solved,
                                     std::vector<engine::GameObject*> others,
                                     std::function<void()> beforeMove) const {
  std::vector<engine::GameObject*> one;
  // With a null picture the list stays empty: nothing slides, but the others still fade and the
  // waits still pass.
  if (solved) one.push_back(solved);
  co_await LongWin(std::move(one), std::move(others), std::move(beforeMove));
}

engine::Routine AnimalFrame::LongWin(std::vector<engine::GameObject*> solved,
                                     std::vector<engine::GameObject*> others,
                                     std::function<void()> beforeMove) const {
  // Each later wait equals the duration handed to the step before it, so no step overlaps the
  // next: 0.25 + 1 + 0.5 + 0.25 = 2 s.
  co_await engine::Seconds(0.25);
  if (beforeMove) beforeMove();
  // Entries are dereferenced unchecked, so the list must hold no null.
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
  // A first wait of 0.5 s ends the routine at 0.75 s; at 0 the fade starts without waiting.
  if (row_.shortWinFirstWait > 0) co_await engine::Seconds(row_.shortWinFirstWait);
  scene_.SetFadingListState(pictures, 0);
  if (atFade) atFade();
  co_await engine::Seconds(0.25);
}

void AnimalFrame::SpeakTitle() const { engine::Log::Debug(scene_.sceneName() + ": title"); }

}  // namespace lumora
