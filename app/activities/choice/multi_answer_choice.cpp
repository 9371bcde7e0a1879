/*
 * Runs a find-them-all round on top of judge_, which keeps the found flags and decides when the
 * win begins. A display calls BeginDisplay, then ShowOption per option, then FinishDisplay. After
 * that, local taps from Update and replays from Replay meet in Answer. Update asks the judge for
 * the win and starts the level's ActivityWin.
 */
#include "app/activities/choice/multi_answer_choice.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace lumora {

MultiAnswerChoice::MultiAnswerChoice(std::string sceneName, int count, bool* correct, bool* found,
                                     bool backgrounds)
    : ActivityBase(std::move(sceneName)),
      optionBgs(backgrounds ? static_cast<std::size_t>(count) : 0),
      options(static_cast<std::size_t>(count)),
      judge_(*this, round, "Option", count, correct, found) {
  round.wrongDuringWin = true;
  // The lambda holds the raw pointers and the count, not this, so it depends on the flag arrays'
  // lifetime and not on the scene's.
  RegisterFlagReset(found, [correct, found, count] {
    *correct = false;
    std::fill(found, found + count, false);
  });
}

void MultiAnswerChoice::DescribeOptions(engine::Fields& f) {
  for (int k = 0; k < optionCount(); ++k) {
    const std::string n = std::to_string(k + 1);
    if (hasBackgrounds()) f.Field("option" + n + "Bg", optionBgs[static_cast<std::size_t>(k)]);
    f.Field("option" + n, options[static_cast<std::size_t>(k)]);
  }
}

std::vector<engine::GameObject*> MultiAnswerChoice::OptionObjects() const {
  std::vector<engine::GameObject*> all;
  for (int k = 0; k < optionCount(); ++k) {
    if (hasBackgrounds()) all.push_back(optionBgs[static_cast<std::size_t>(k)]);
    all.push_back(options[static_cast<std::size_t>(k)]);
  }
  return all;
}

void MultiAnswerChoice::Start() {
  judge_.Clear();  // no flag of an earlier run counts
  StartScene(OptionObjects(), {&optionPos});
}

void MultiAnswerChoice::Update() {
  if (!_gameManager) return;
  // The per-frame step reads the pointer and judges the win only while the scene takes input:
  // replays behind the open instruction panel count, and the win waits for it to close.
  if (InputOpen()) {
    if (engine::GameObject* hit = TappedObject()) {
      // A negative k means the hit object is no option; HasCurrent is tested before OptionRight
      // reads the record.
      const int k = judge_.TileOf(hit->name());
      if (k >= 0 && HasCurrent()) {
        Answer(ActivityRound::Origin::kLocal, k, OptionRight(currentActivity, k));
      }
    }
    // Judged after the tap, so the answer just taken can start the win in this frame.
    if (judge_.WinBegins()) StartRoutine(ActivityWin());
  }
  FinishFrame();
}

void MultiAnswerChoice::BeginDisplay() {
  round.BeginShow();
  // Must come before ShowOption, whose presets a later clear would wipe.
  judge_.Clear();
  SetColliderListState(options, false);
}

engine::Routine MultiAnswerChoice::ShowOption(int index, int k, engine::Vec3 at,
                                              bool fadeBackground) {
  const auto i = static_cast<std::size_t>(k);
  // With record flags true, false, true, false, options 1 and 3 are left to find.
  if (!OptionRight(index, k)) judge_.Preset(k);
  options[i]->transform().SetPosition(at);
  if (hasBackgrounds()) {
    optionBgs[i]->transform().SetPosition(at);
    if (fadeBackground) SetFadingState(optionBgs[i], 1);
  }
  co_await LoadPicture(options[i], OptionKey(index, k));
}

engine::Routine MultiAnswerChoice::FinishDisplay(const std::string& foundKey,
                                                 const std::string& instruction) {
  if (!foundKey.empty()) {
    engine::SpritePtr sprite;
    co_await Load(foundKey, sprite);
    // A failed load keeps the earlier finalBg.
    if (sprite) finalBg = sprite;
  }
  co_await OpenForAnswers(instruction, options);
  judge_.ClearComplete();
}

void MultiAnswerChoice::Replay(int k, bool right) {
  // In a four-option scene Option6Correct arrives as k = 5 and is dropped here, before Answer
  // indexes options.
  if (k < optionCount()) Answer(ActivityRound::Origin::kReplay, k, right);
}

void MultiAnswerChoice::Answer(ActivityRound::Origin origin, int k, bool right) {
  const auto i = static_cast<std::size_t>(k);
  const bool taken = judge_.Answer(origin, k, right, options[i], [this, k] { ShowFound(k); });
  if (taken && !right) ShowWrong(k);
}

void MultiAnswerChoice::ShowFound(int k) {
  // Without backgrounds optionBgs is empty, so it must not be indexed.
  if (hasBackgrounds()) SetSprite(optionBgs[static_cast<std::size_t>(k)], finalBg);
}

}  // namespace lumora
