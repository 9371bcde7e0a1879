/*
 * Shows an addition question with three answer buttons and lets the user through on the right one.
 * Each enabling picks the text for the purpose in parentLockInfo and builds a fresh question.
 * CheckAnswer paints the pressed button, then a routine waits half a second and either reports
 * success to navigation or builds a new question.
 */
#include "app/caregiver/parent_lock_manager.h"

#include "app/core/media_speech.h"
#include "app/core/panel_navigation.h"
#include "app/core/services.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/main/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lumora {

// Static, so all instances draw from one sequence.
engine::Random ParentLockManager::rng;

namespace {
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kRight{0.49411765f, 0.8392157f, 0.8745098f, 1};
constexpr engine::Color kWrong{0.92156863f, 0.3019608f, 0.29411766f, 1};

engine::Text* LabelOf(engine::GameObject* button) {
  return button ? button->GetInChildren<engine::Text>(true) : nullptr;
}
}  // namespace

void ParentLockManager::Describe(engine::Fields& f) {
  animator.Describe(f);
  f.Field("infoText", infoText)
      .Field("questionText", questionText)
      .Field("answer", answer)
      .Field("option2", option2)
      .Field("option3", option3)
      .Field("optionPos", optionPos);
}

void ParentLockManager::Bind(engine::Methods& m) {
  m.AddString("CheckAnswer", [this](const std::string& v) { CheckAnswer(v); });
  m.Add("Close", [this] { Close(); });
}

void ParentLockManager::OnEnable() {
  ScreenComponent::OnEnable();
  // The purpose was stored by whoever opened the gate; for any other value the label keeps the
  // text it has.
  if (_services.controller && infoText &&
      _services.navigation->parentLockInfo == "PermissionDeleteAccount") {
    infoText->text = "To delete account, answer the following question";
  } else if (_services.controller && infoText &&
             _services.navigation->parentLockInfo == "PermissionOpenServices") {
    infoText->text = "To open services, answer the following question";
  }
  CreateQuestion();
}

void ParentLockManager::Update() {
  if (!_services.controller) return;
  // Until the owl's frames are in, the step ends here: the back key waits for them too.
  if (!animator.Step(_services.media->owlIdleAnimation, engine().time().deltaTime)) return;
  if (BackPressed()) Close();
}

void ParentLockManager::Paint(engine::GameObject* button, engine::Color fill, engine::Color ink) {
  // Scene references may be unset, so a missing button, image or label is skipped.
  if (!button) return;
  if (auto* image = button->Get<engine::Image>()) image->color = fill;
  if (engine::Text* label = LabelOf(button)) label->color = ink;
}

void ParentLockManager::CreateQuestion() {
  // The slots in a new order, with the class's own generator.
  std::size_t n = optionPos.size();
  // Shuffles from the end: with three slots, k is drawn from 0 to 2 and swapped with slot 2, then
  // from 0 to 1 and swapped with slot 1. A slot may be swapped with itself and stay put.
  while (n > 1) {
    const std::size_t k = static_cast<std::size_t>(rng.Range(static_cast<int>(n)));
    --n;
    std::swap(optionPos[k], optionPos[n]);
  }
  question1 = rng.Between(1, 29);
  question2 = rng.Between(1, 29);
  if (questionText)
    questionText->text = std::to_string(question1) + " + " + std::to_string(question2) + " =";
  ans = question1 + question2;
  // Drawn again until it differs from the sum: for 17 + 8 a drawn 25 is rejected. The second loop
  // also rejects opt2, so the three numbers differ and just one button is right.
  do {
    opt2 = rng.Between(1, 29);
  } while (opt2 == ans);
  do {
    opt3 = rng.Between(1, 29);
  } while (opt3 == ans || opt3 == opt2);
  engine::GameObject* buttons[3] = {answer, option2, option3};
  // The sum always goes on the answer button, and only the positions change. CheckAnswer relies on
  // this, as it compares button names and not numbers.
  const int values[3] = {ans, opt2, opt3};
  for (int i = 0; i < 3; ++i) {
    if (!buttons[i]) continue;
    if (static_cast<std::size_t>(i) < optionPos.size() && buttons[i]->rectTransform()) {
      buttons[i]->rectTransform()->anchoredPosition = optionPos[static_cast<std::size_t>(i)].xy();
    }
    if (engine::Text* label = LabelOf(buttons[i])) label->text = std::to_string(values[i]);
    // Clears the colours left by the last attempt.
    Paint(buttons[i], kWhite, kBlack);
  }
}

void ParentLockManager::CheckAnswer(const std::string& val) {
  if (val == "answer") {
    Paint(answer, kRight, kWhite);
    StartRoutine(Correct());
  } else if (val == "option2" || val == "option3") {
    Paint(val == "option2" ? option2 : option3, kWrong, kWhite);
    StartRoutine(Wrong());
  } else {
    // An unknown name counts as wrong, with no button to paint.
    StartRoutine(Wrong());
  }
}

engine::Routine ParentLockManager::Correct() {
  co_await engine::Seconds(0.5);
  engine::Log::Debug("CORRECT ANSWER - DISMISS");
  // The controller is tested after the wait, at the moment navigation is used.
  if (_services.controller) _services.navigation->ParentalLockPassed();
}

engine::Routine ParentLockManager::Wrong() {
  co_await engine::Seconds(0.5);
  engine::Log::Debug("WRONG ANSWER - REFRESH");
  // A wrong answer brings new numbers and new positions, so the same question cannot simply be
  // tried button by button.
  CreateQuestion();
}

void ParentLockManager::Close() {
  if (!_services.controller) return;
  // Cleared before closing, so a cancelled request does not choose the text at the next opening;
  // Correct leaves the value as it is.
  _services.navigation->parentLockInfo.clear();
  _services.navigation->CloseParentLock();
}

}  // namespace lumora
