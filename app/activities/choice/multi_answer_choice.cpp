#include "app/activities/choice/multi_answer_choice.h"

#include <algorithm>

#include "app/activities/choice/option_names.h"
#include "engine/core/game_object.h"

namespace lumora {

MultiAnswerChoice::MultiAnswerChoice(std::string sceneName, int count, bool* correct, bool* found,
                                     bool backgrounds)
    : ActivityBase(std::move(sceneName)),
      optionBgs(backgrounds ? static_cast<std::size_t>(count) : 0),
      options(static_cast<std::size_t>(count)),
      correct_(correct),
      found_(found) {
  round.wrongDuringWin = true;
  RegisterFlagReset(found_, [correct, found, count] {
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
  ClearFlags();  // no flag of an earlier run counts
  StartScene(OptionObjects(), {&optionPos});
}

void MultiAnswerChoice::Update() {
  if (!_gameManager) return;
  // The per-frame step reads the pointer and judges the win only while the scene takes input:
  // replays behind the open instruction panel count, and the win waits for it to close.
  if (InputOpen()) {
    if (engine::GameObject* hit = TappedObject()) {
      const int k = OptionIndex(hit->name(), optionCount());
      if (k >= 0 && HasCurrent()) {
        Answer(ActivityRound::Origin::kLocal, k, OptionRight(currentActivity, k));
      }
    }
    if (waiting() && AllFound()) *correct_ = true;
    if (*correct_ && round.BeginWin()) {
      ClearFlags();
      StartRoutine(ActivityWin());
    }
  }
  FinishFrame();
}

void MultiAnswerChoice::BeginDisplay() {
  round.BeginShow();
  ClearFlags();
  SetColliderListState(options, false);
}

engine::Routine MultiAnswerChoice::ShowOption(int index, int k, engine::Vec3 at,
                                              bool fadeBackground) {
  const auto i = static_cast<std::size_t>(k);
  if (!OptionRight(index, k)) found_[i] = true;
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
    if (sprite) finalBg = sprite;
  }
  StopLoadingPlaying();
  InitFinished();
  SpeakNew(instruction);
  SetColliderListState(options, true);
  round.OpenAnswers();
  co_await engine::Seconds(0.25);
  HideConfetti();
  *correct_ = false;
}

void MultiAnswerChoice::Replay(int k, bool right) {
  if (k < optionCount()) Answer(ActivityRound::Origin::kReplay, k, right);
}

void MultiAnswerChoice::Answer(ActivityRound::Origin origin, int k, bool right) {
  engine::GameObject* option = options[static_cast<std::size_t>(k)];
  round.Answer(origin, right, option, OptionAction(k, right), [&] {
    if (right) {
      Find(k);
    } else {
      PlayWrongAudio();
      ShakeThis(option);
    }
  });
}

void MultiAnswerChoice::Find(int k) {
  const auto i = static_cast<std::size_t>(k);
  found_[i] = true;
  SetColliderState(options[i], false);
  ShowFound(k);
}

void MultiAnswerChoice::ShowFound(int k) {
  if (hasBackgrounds()) SetSprite(optionBgs[static_cast<std::size_t>(k)], finalBg);
}

void MultiAnswerChoice::ClearFlags() {
  *correct_ = false;
  std::fill(found_, found_ + optionCount(), false);
}

bool MultiAnswerChoice::AllFound() const {
  return std::all_of(found_, found_ + optionCount(), [](bool f) { return f; });
}

}  // namespace lumora
