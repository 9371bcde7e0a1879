#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/app/activities/maths/maths_play.h"
#include "tests/support/fixture_app.h"

namespace lumora {
namespace {

using testing::FixtureApp;
using testing::MathsProbe;
using testing::PlayingTexts;
using Strings = std::vector<std::string>;

long Count(const Strings& clips, const std::string& clip) {
  return std::count(clips.begin(), clips.end(), clip);
}

// One maths option-choice scene opened on the fixture host for a set ID, as the shell opens
// it; the tests then answer by tapping or through the mirror handlers.
class MathsChoiceRound : public ::testing::Test {
 protected:
  MathsChoice* Open(const std::string& scene, int setId) {
    probe = std::make_unique<MathsProbe>(app, scene);
    app.host().setNumber = setId;
    EXPECT_TRUE(app.LoadScene(scene));
    EXPECT_TRUE(app.StepUntil([&] { return probe->waiting(); }, 15));
    app.ClearSent();
    return probe->get();
  }
  void TapOption(int k) { ASSERT_TRUE(app.Tap(probe->scene() + ":Option" + std::to_string(k))); }
  int WinsSoFar() { return static_cast<int>(Count(app.playedClips(), "activityWin")); }

  FixtureApp app;
  std::unique_ptr<MathsProbe> probe;
};

TEST_F(MathsChoiceRound, OneWinPerActivityASecondRightAnswerBeforeTheNextActivityWaitsIsIgnored) {
  MathsChoice* c = Open("MathsAddition1", 901);
  // A record with two right options: the first right tap wins, the second is not taken.
  c->_activities[0].option1Ans = c->_activities[0].option2Ans = true;
  c->_activities[0].option3Ans = false;
  TapOption(1);
  TapOption(2);
  // Nor is a replayed right answer while the win runs.
  c->Option3Correct();
  ASSERT_TRUE(app.StepUntil([&] { return c->waiting(); }, 3));
  EXPECT_EQ(c->currentActivity, 1);
  EXPECT_EQ(WinsSoFar(), 1);
  EXPECT_EQ(PlayingTexts(app.sent()), Strings{"_Playing:MathsAddition1_Option1Correct"});
  EXPECT_EQ(c->indexCounter[1]->Get<engine::SpriteRenderer>()->color.b,
            c->indexCounter[2]->Get<engine::SpriteRenderer>()->color.b);  // one dot marked
}

TEST_F(MathsChoiceRound, AReplayActsOnlyWhileTheActivityWaitsAndTheOptionsColliderIsOn) {
  MathsChoice* c = Open("MathsAddition2", 916);
  const int right = probe->rightOption();
  // While the next activity is still being shown, a replayed answer does nothing.
  TapOption(right);
  ASSERT_TRUE(app.StepUntil([&] { return c->currentActivity == 1; }, 3));
  ASSERT_FALSE(c->waiting());
  const int wrongClips = static_cast<int>(Count(app.playedClips(), "wrong"));
  c->Option1Correct();
  c->Option2Correct();
  c->Option3Correct();
  c->Option1Wrong();
  ASSERT_TRUE(app.StepUntil([&] { return c->waiting(); }, 3));
  app.Step(1);
  EXPECT_EQ(c->currentActivity, 1);
  EXPECT_EQ(WinsSoFar(), 1);
  EXPECT_EQ(Count(app.playedClips(), "wrong"), wrongClips);

  // An option whose collider is off takes no replay either.
  const int next = probe->rightOption();
  c->SetColliderState(probe->object("Option" + std::to_string(next)), false);
  testing::ReplayOption(*c, next, true);
  app.Step(1);
  EXPECT_EQ(c->currentActivity, 1);
  EXPECT_TRUE(c->waiting());
  EXPECT_EQ(PlayingTexts(app.sent()).size(), 1u);  // the local right tap alone
}

TEST_F(MathsChoiceRound, AnOpenInstructionPanelDoesNotStopAReplayAndTheWinStartsOnceItCloses) {
  MathsChoice* c = Open("MathsAddition1", 905);
  c->OpenInstruction();
  app.Step(0.6);
  ASSERT_TRUE(c->instructionPanel->activeSelf());
  // A replay is taken under the panel: the chosen picture fills the answer box at once, and
  // the win waits.
  const int right = probe->rightOption();
  const std::string picked = probe->spriteKey("Option" + std::to_string(right));
  testing::ReplayOption(*c, right, true);
  EXPECT_EQ(probe->spriteKey("Answer"), picked);
  app.Step(1.5);
  EXPECT_EQ(WinsSoFar(), 0);
  EXPECT_EQ(c->currentActivity, 0);
  c->CloseInstruction();
  ASSERT_TRUE(app.StepUntil([&] { return c->currentActivity == 1; }, 3));
  EXPECT_EQ(WinsSoFar(), 1);
  EXPECT_TRUE(PlayingTexts(app.sent()).empty());
}

TEST_F(MathsChoiceRound, NothingIsReadPastTheLastActivity) {
  MathsChoice* c = Open("MathsSubtraction9", 1171);
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(app.StepUntil([&] { return c->waiting(); }, 3));
    TapOption(probe->rightOption());
  }
  ASSERT_TRUE(app.StepUntil([&] { return c->currentActivity == 5; }, 3));
  // The celebration runs: the speaker, every handler and the options do nothing now.
  const auto spoken = app.voice().texts().size();
  const auto sent = PlayingTexts(app.sent()).size();
  c->Speaker();
  for (auto h :
       {&MathsChoice::Option1Correct, &MathsChoice::Option2Correct, &MathsChoice::Option3Correct,
        &MathsChoice::Option1Wrong, &MathsChoice::Option2Wrong, &MathsChoice::Option3Wrong}) {
    (c->*h)();
  }
  for (int k = 1; k <= 3; ++k) app.Tap(probe->scene() + ":Option" + std::to_string(k));
  app.Step(0.5);
  EXPECT_EQ(app.voice().texts().size(), spoken);
  EXPECT_EQ(PlayingTexts(app.sent()).size(), sent);
  EXPECT_EQ(c->currentActivity, 5);
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded("MathsSubtraction9"); }, 10));
  EXPECT_EQ(app.doneList(), std::vector<int>{1171});
}

TEST_F(MathsChoiceRound, AWrongTapDuringAWinStillSoundsShakesAndSends) {
  MathsChoice* c = Open("MathsAddition8", 1111);
  const int right = probe->rightOption();
  const int wrong = probe->wrongOption();
  engine::GameObject* option = probe->object("Option" + std::to_string(wrong));
  TapOption(right);
  ASSERT_FALSE(c->waiting());
  const engine::Vec3 rest = option->transform().position();
  TapOption(wrong);
  bool moved = false;
  for (int f = 0; f < 10; ++f) {
    app.Frame();
    moved = moved || option->transform().position().x != rest.x;
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(Count(app.playedClips(), "wrong"), 1);
  EXPECT_EQ(PlayingTexts(app.sent()),
            (Strings{probe->Text(right, true), probe->Text(wrong, false)}));
  ASSERT_TRUE(app.StepUntil([&] { return c->waiting(); }, 3));
  EXPECT_EQ(c->currentActivity, 1);
}

// A set ID outside a scene's fifteen plays its first set; F + k plays set k + 1.
TEST_F(MathsChoiceRound, ASetIdOutsideTheSceneFifteenPlaysItsFirstSet) {
  struct Case {
    int setId;
    int set;  // 0-based
  };
  for (const Case& k : {Case{1036, 0}, Case{1037, 1}, Case{1050, 14}, Case{1200, 0}, Case{5, 0}}) {
    SCOPED_TRACE(k.setId);
    MathsChoice* c = Open("MathsAddition6", k.setId);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->_activities.size(), c->sets.lists[static_cast<std::size_t>(k.set)].size());
    for (std::size_t i = 0; i < c->_activities.size(); ++i) {
      EXPECT_EQ(c->_activities[i].instruction,
                c->sets.lists[static_cast<std::size_t>(k.set)][i].instruction);
      EXPECT_EQ(c->_activities[i].question3,
                c->sets.lists[static_cast<std::size_t>(k.set)][i].question3);
    }
    app.scenes().Unload("MathsAddition6");
    app.Frame();
  }
}

// A picture that fails to load leaves its object as it was: an operand keeps its old picture
// and stays faded, an option keeps its old picture and is still judged.
TEST_F(MathsChoiceRound, AFailedPictureLeavesItsTargetsAsTheyWereAndTheOptionIsStillJudged) {
  MathsChoice* c = Open("MathsAddition1", 903);
  const std::string operandBefore = probe->spriteKey("Question2");
  c->_activities[1].question2 = "no_such_picture";
  // The next activity's first option fails; which option is right stays as the record says.
  c->_activities[1].option1 = "no_such_picture";
  const std::string optionBefore = probe->spriteKey("Option1");
  TapOption(probe->rightOption());
  ASSERT_TRUE(app.StepUntil([&] { return c->waiting(); }, 3));
  ASSERT_EQ(c->currentActivity, 1);
  EXPECT_EQ(probe->spriteKey("Question2"), operandBefore);
  app.Step(0.6);  // the fade-out of the won board ends, and nothing fades it back in
  EXPECT_EQ(probe->spriteKey("Question2"), operandBefore);
  EXPECT_LT(probe->renderer("Question2")->color.a, 0.01f);
  EXPECT_EQ(probe->spriteKey("Option1"), optionBefore);
  const bool right = c->_activities[1].option1Ans;
  TapOption(1);
  EXPECT_EQ(PlayingTexts(app.sent()).back(), probe->Text(1, right));
}

}  // namespace
}  // namespace lumora
