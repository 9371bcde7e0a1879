#include "app/activities/animals/animal_line_scenes.h"

#include "app/activities/common/animal_game_table.h"
#include "engine/core/game_object.h"

namespace lumora {

const std::string& AnimalLineActivity::Key(int step) const {
  const std::array<const std::string*, 4> keys{&question, &answer, &option2, &final};
  return *keys[static_cast<std::size_t>(step)];
}

void AnimalLineActivity::Describe(engine::Fields& f) {
  f.Field("question", question).Field("answer", answer).Field("answerPos", answerPos);
  f.Field("option2", option2).Field("option2Pos", option2Pos).Field("final", final);
  f.Field("instruction", instruction).Field("completed", completed);
}

namespace {

// What every animal line game sets on the line matcher.
LineSetup AnimalLines(LineSetup s) {
  s.scaleForResolution = false;
  s.closedThroughWin = true;
  s.sendsTexts = false;
  s.shakeWrongDrop = false;
  for (std::size_t i = 0; i < s.placeLists.size(); ++i) s.fixedLists.push_back(static_cast<int>(i));
  return s;
}

// The question stands where the scene puts it; the answer and the distractor go to their
// places; then the final picture is kept. A line may begin on any of the three pictures, and
// the right line locks all three. The release is judged before the hold redraws.
LineSetup SingleLine() {
  LineSetup s;
  s.itemFields = {"question", "answer", "option2"};
  s.lineItems = {{0, 1}};
  s.placeLists = {"optionPos"};
  s.loads = {{0, -1, 0}, {1, 0, 0}, {2, 0, 0}, {0, -1, 0, 0}};
  s.start = LineStartRule::kAnyObject;
  s.finishLocksAllItems = true;
  s.releaseBeforeHold = true;
  return AnimalLines(s);
}

// Two pairs in one place list, loaded question 1, answer 1, question 2, answer 2, then the two
// final pictures.
LineSetup TwoPairs() {
  LineSetup s;
  s.itemFields = {"question1", "question2", "answer1", "answer2"};
  s.lineItems = {{0, 2}, {1, 3}};
  s.placeLists = {"optionPos"};
  s.loads = {{0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}, {0, -1, 0, 0}, {0, -1, 0, 1}};
  return AnimalLines(s);
}

// Four pairs: the questions index one place list, the answers the other.
LineSetup FourPairs() {
  LineSetup s;
  for (int k = 1; k <= 4; ++k) s.itemFields.push_back("question" + std::to_string(k));
  for (int k = 1; k <= 4; ++k) s.itemFields.push_back("answer" + std::to_string(k));
  for (int k = 0; k < 4; ++k) {
    s.lineItems.emplace_back(k, 4 + k);
    s.loads.push_back({k, 0, 0});
    s.loads.push_back({4 + k, 1, 0});
  }
  s.placeLists = {"optionPosQues", "optionPosAns"};
  return AnimalLines(s);
}

}  // namespace

template <class Record>
AnimalLineGame<Record>::AnimalLineGame(const char* sceneName, LineSetup setup, LineFlags flags,
                                       bool restLinesAtWin)
    : LineMatcherOf<Record>(sceneName, std::move(setup), flags),
      frame_(*this, row_),
      restLinesAtWin_(restLinesAtWin) {
  // The lists are named by the game's own number within its level.
  this->firstListNumber = (this->range.first - 1) % kAnimalGamesPerLevel + 1;
}

template <class Record>
void AnimalLineGame<Record>::Describe(engine::Fields& f) {
  LineMatcherOf<Record>::Describe(f);
  f.Field("animalClass", row_);
}

template <class Record>
void AnimalLineGame<Record>::Bind(engine::Methods& m) {
  LineMatcherOf<Record>::Bind(m);
  if (row_.speakTitle) m.Add("SpeakTitle", [this] { frame_.SpeakTitle(); });
}

template <class Record>
engine::Routine AnimalLineGame<Record>::ActivityWin() {
  engine::GameObject* question = this->Question(0);
  engine::Vec3 at{0, 0, 0};
  if (row_.ConfettiPlace() == AnimalGameClass::Confetti::kQuestion && question) {
    at = question->transform().position();
  }
  const int index = this->currentActivity;
  frame_.Praise(at, this->HasActivity(index) ? this->At(index).completed : std::string());
  if (row_.WinKind() == AnimalGameClass::Win::kLong) {
    std::vector<engine::GameObject*> others;
    for (engine::GameObject* item : this->items) {
      if (item != question) others.push_back(item);
    }
    co_await frame_.LongWin(question, others, [this] {
      if (restLinesAtWin_) this->RestLines();
    });
  } else {
    co_await frame_.ShortWin(this->items);
  }
  this->NextActivity();
}

AnimalsBasicSet1To5::AnimalsBasicSet1To5()
    : AnimalLineGame(kSceneName, SingleLine(), {&correct, &correct, &objectClicked}, true) {}

AnimalsBasicSet11To15::AnimalsBasicSet11To15()
    : AnimalLineGame(kSceneName, SingleLine(), {&correct, &correct, &objectClicked}, false) {}

AnimalsBasicSet6To10::AnimalsBasicSet6To10()
    : AnimalLineGame(kSceneName, TwoPairs(), {&solved, corrects.data(), objectClicked.data()},
                     false) {}

AnimalsBasicSet48To50::AnimalsBasicSet48To50()
    : AnimalLineGame(kSceneName, TwoPairs(), {&solved, corrects.data(), objectClicked.data()},
                     false) {}

AnimalsIntermediateSet16To18::AnimalsIntermediateSet16To18()
    : AnimalLineGame(kSceneName, FourPairs(), {&solved, corrects.data(), objectClicked.data()},
                     false) {}

template class AnimalLineGame<AnimalLineActivity>;
template class AnimalLineGame<AnimalPairsActivity<2, true>>;
template class AnimalLineGame<AnimalPairsActivity<4, false>>;

}  // namespace lumora
