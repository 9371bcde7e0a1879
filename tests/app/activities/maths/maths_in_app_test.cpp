#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/core/panel_navigation.h"
#include "app/core/progress.h"
#include "app/store/save_system.h"
#include "engine/world2d/line_renderer.h"
#include "tests/app/activities/lines/line_scene_play.h"
#include "tests/app/activities/maths/maths_play.h"
#include "tests/support/child.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::Board;
using testing::Child;
using testing::kChoiceScenes;
using testing::kLinesScenes;
using testing::LinePlay;
using testing::LinesCase;
using testing::MathsProbe;
using testing::PlayingTexts;
using testing::Program;
using testing::SceneCase;
using testing::TestApp;
using Strings = std::vector<std::string>;
using Group = std::set<std::string>;

// The prefix of the done counter of a row of the maths menu.
const char* DoneOf(const std::string& level) {
  static const std::map<std::string, const char*> kDone = {
      {"AdditionUsingObjects", "maAdditionUsingObjects"},
      {"SubtractionUsingObjects", "maSubtractionUsingObjects"},
      {"AdditionSingleDigit", "maAdditionSingleDigit"},
      {"SubtractionSingleDigit", "maSubtractionSingleDigit"},
      {"AdditionDoubleDigits", "maAdditionDoubleDigits"},
      {"SubtractionDoubleDigits", "maSubtractionDoubleDigits"},
  };
  return kDone.at(level);
}

// The objects each picture of a program's show lands on, one load after another, for a record
// with these blank flags.
std::vector<Group> ExpectedShow(Program p, bool blank1, bool blank2) {
  const std::vector<Group> options = {{"Option1"}, {"Option2"}, {"Option3"}};
  const Group backgrounds = {"Option1Bg", "Option2Bg", "Option3Bg"};
  std::vector<Group> rows;
  auto add = [&](const std::vector<Group>& more) {
    rows.insert(rows.end(), more.begin(), more.end());
  };
  switch (p) {
    case Program::kResult:
      add({{"AnswerBg"},
           backgrounds,
           {"OperatorSymbol"},
           {"EqualsSymbol"},
           {"Question1"},
           {"Question2"},
           {"Answer"}});
      break;
    case Program::kResultCounting:
      add({{"AnswerBg"},
           backgrounds,
           {"OperatorSymbol"},
           {"EqualsSymbol"},
           {"Question1"},
           {"Question1Ref"},
           {"Question2"},
           {"Question2Ref"},
           {"Answer"}});
      break;
    case Program::kResultCountingAnswer:
      add({{"AnswerBg"},
           backgrounds,
           {"OperatorSymbol"},
           {"EqualsSymbol"},
           {"Question1"},
           {"Question2"},
           {"Answer"},
           {"Question1Ref"},
           {"Question2Ref"},
           {"AnswerRef"}});
      break;
    case Program::kMissing:
    case Program::kMissingCounting:
      add({backgrounds, {"OperatorSymbol"}, {"EqualsSymbol"}});
      if (!blank1) add({{"Question1"}});
      if (!blank2) add({{"Question2"}});
      add({{"Question3"}});
      // The question mark lands on the blank, the first operand taking precedence.
      if (blank1)
        add({{"Question1"}});
      else if (blank2)
        add({{"Question2"}});
      if (p == Program::kMissingCounting)
        add({{"Question1Ref"}, {"Question2Ref"}, {"Question3Ref"}});
      break;
  }
  add(options);
  return rows;
}

bool FillsBlank(Program p) { return p == Program::kMissing || p == Program::kMissingCounting; }

// Every object a show can put a picture on.
const Strings kBoard = {
    "Question1", "OperatorSymbol", "Question2",    "EqualsSymbol", "Question3", "AnswerBg",
    "Answer",    "Question1Ref",   "Question2Ref", "Question3Ref", "AnswerRef", "Option1Bg",
    "Option1",   "Option2Bg",      "Option2",      "Option3Bg",    "Option3"};

constexpr engine::Color kBlankBlue{0.36862746f, 0.85882354f, 0.9843137f, 1};

void ExpectRgb(engine::Color c, engine::Color want, const std::string& what) {
  EXPECT_NEAR(c.r, want.r, 1e-4) << what;
  EXPECT_NEAR(c.g, want.g, 1e-4) << what;
  EXPECT_NEAR(c.b, want.b, 1e-4) << what;
}

// The option-choice scenes in the whole app, from the maths menu back to it.
class MathsChoiceSceneInApp : public ::testing::TestWithParam<SceneCase> {
 protected:
  // Steps until the scene's first activity waits, noting frame by frame which board objects
  // were given their first picture.
  std::vector<Group> WatchFirstShow(MathsProbe& probe) {
    std::vector<Group> seen;
    std::set<std::string> done;
    EXPECT_TRUE(app.StepUntil(
        [&] {
          if (!probe.get()) return false;
          Group now;
          for (const std::string& name : kBoard) {
            auto* r = probe.renderer(name);
            if (r && r->sprite && done.insert(name).second) now.insert(name);
          }
          if (!now.empty()) seen.push_back(now);
          return probe.waiting();
        },
        15));
    return seen;
  }

  TestApp app;
  Child child{app};
};

INSTANTIATE_TEST_SUITE_P(FourteenScenes, MathsChoiceSceneInApp, ::testing::ValuesIn(kChoiceScenes),
                         [](const auto& info) { return std::string(info.param.scene); });

// From the maths menu a child opens one set, taps a wrong option and then the right one in
// every activity, and comes back to the menu with the set recorded once under its level.
TEST_P(MathsChoiceSceneInApp, ASetPlaysFromTheMenuWithWrongAndRightTapsAndIsRecordedOnce) {
  const SceneCase& c = GetParam();
  MathsProbe probe(app, c.scene);
  child.OpenSetFromHome("Maths", c.level, c.setId);
  const std::vector<Group> shown = WatchFirstShow(probe);
  ASSERT_TRUE(probe.waiting());
  const auto& first = probe.activity();
  EXPECT_EQ(shown, ExpectedShow(c.program, first.isQuestion1, first.isQuestion2));
  EXPECT_EQ(app.voice().texts(), Strings{first.instruction});
  app.ClearSent();

  Strings expected;
  MathsChoice* scene = probe.get();
  ASSERT_EQ(scene->ActivityCount(), 5);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE("activity " + std::to_string(i));
    child.WaitForScene(c.scene);
    ASSERT_EQ(scene->currentActivity, i);
    const auto activity = probe.activity();
    engine::GameObject* blank = activity.isQuestion1   ? probe.object("Question1")
                                : activity.isQuestion2 ? probe.object("Question2")
                                                       : nullptr;
    if (c.tinted) {
      for (const char* operand : {"Question1", "Question2"}) {
        if (probe.object(operand) == blank) continue;
        ExpectRgb(probe.renderer(operand)->color, {0, 0, 0, 1}, operand);
      }
      ExpectRgb(blank->Get<engine::SpriteRenderer>()->color, kBlankBlue, "the blank");
    }
    // The options stand on three different places; an answer box's options carry their
    // backgrounds with them.
    std::set<std::pair<float, float>> places;
    for (int k = 1; k <= 3; ++k) {
      const engine::Vec3 at = probe.object("Option" + std::to_string(k))->transform().position();
      places.insert({at.x, at.y});
      if (!FillsBlank(c.program)) {
        const engine::Vec3 bg =
            probe.object("Option" + std::to_string(k) + "Bg")->transform().position();
        EXPECT_NEAR(bg.x, at.x, 1e-4);
        EXPECT_NEAR(bg.y, at.y, 1e-4);
      }
    }
    EXPECT_EQ(places.size(), 3u);

    const int wrong = probe.wrongOption();
    const int right = probe.rightOption();
    ASSERT_TRUE(child.Tap(c.scene + std::string(":Option") + std::to_string(wrong)));
    expected.push_back(probe.Text(wrong, false));
    const std::string picked = probe.spriteKey("Option" + std::to_string(right));
    ASSERT_TRUE(child.Tap(c.scene + std::string(":Option") + std::to_string(right)));
    expected.push_back(probe.Text(right, true));
    // The right picture fills the answer box (with its background) or the blank.
    if (FillsBlank(c.program)) {
      EXPECT_EQ(blank->Get<engine::SpriteRenderer>()->sprite->key, picked);
      if (c.tinted) ExpectRgb(blank->Get<engine::SpriteRenderer>()->color, kBlankBlue, "filled");
    } else {
      EXPECT_EQ(probe.spriteKey("Answer"), picked);
      EXPECT_EQ(probe.spriteKey("AnswerBg"), probe.spriteKey("Option1Bg"));
    }
    EXPECT_TRUE(app.StepUntil([&] { return scene->currentActivity == i + 1; }, 3));
  }
  EXPECT_EQ(PlayingTexts(app.sent()), expected);
  const Strings clips = app.playedClips();
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "wrong"), 5);
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "activityWin"), 5);

  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 10));
  EXPECT_EQ(app.progress().doneSetIds, std::vector<int>{c.setId});
  EXPECT_EQ(app.progress().levelCounters.Done(DoneOf(c.level)), 1);
  auto stored = SaveSystem::LoadPlayer(app.progress().PlayerFile());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->doneSetIds, std::vector<int32_t>{c.setId});
  EXPECT_TRUE(app.PanelOn("CategoryMathsPanel"));
  EXPECT_TRUE(app.navigation().MainCamera->activeSelf());
}

// The pictures of the board, by their paths under the containers, in the order the show
// loads them: the result tiles, the signs, then each sum's operands and its result.
const std::vector<Group> kLoads = {
    {"Answer1/Answer1Bg", "Answer2/Answer2Bg", "Answer3/Answer3Bg"},
    {"Question1/Operator1", "Question2/Operator2", "Question3/Operator3"},
    {"Question1/Question1a"},
    {"Question1/Question1b"},
    {"Answer1/Answer1a"},
    {"Question2/Question2a"},
    {"Question2/Question2b"},
    {"Answer2/Answer2a"},
    {"Question3/Question3a"},
    {"Question3/Question3b"},
    {"Answer3/Answer3a"},
};
// The pictures of the record's keys, in the record's order.
const Strings kRecordPictures = {
    "Question1/Question1a", "Question1/Question1b", "Answer1/Answer1a",
    "Question2/Question2a", "Question2/Question2b", "Answer2/Answer2a",
    "Question3/Question3a", "Question3/Question3b", "Answer3/Answer3a"};

Strings AllPictures() {
  Strings all;
  for (const Group& g : kLoads) all.insert(all.end(), g.begin(), g.end());
  return all;
}

// The line scenes in the whole app, from the maths menu back to it.
class MathsLinesSceneInApp : public ::testing::TestWithParam<LinesCase> {
 protected:
  TestApp app;
  Child child{app};
};

INSTANTIATE_TEST_SUITE_P(SixScenes, MathsLinesSceneInApp, ::testing::ValuesIn(kLinesScenes),
                         [](const auto& info) { return std::string(info.param.scene); });

// From the maths menu: the board builds up one picture after another on the pictures that lie
// on the containers, each fading in; the containers stand on the shuffled places with their
// pictures; each win is the maths frame's (praise, then the confetti at the scene's place as
// the sums and results fade, the sum tiles and the green lines staying); the lines rest before
// the set's celebration; the set is recorded once under its level and the menu comes back.
TEST_P(MathsLinesSceneInApp, TheBoardBuildsUpPieceByPieceAndEachWinIsTheMathsFrames) {
  const LinesCase& c = GetParam();
  const int setId = c.first + 7;
  child.OpenSetFromHome("Maths", c.level, setId);
  LinePlay play(app, child, c.scene);
  Board board(app, c.scene);
  std::vector<Group> seen;
  Group done;
  ASSERT_TRUE(app.StepUntil(
      [&] {
        if (!play.get()) return false;
        Group now;
        for (const std::string& p : AllPictures()) {
          if (!board.Key(p).empty() && done.insert(p).second) now.insert(p);
        }
        if (!now.empty()) seen.push_back(now);
        return play.waiting();
      },
      15));
  EXPECT_EQ(seen, kLoads);
  auto* scene = static_cast<MathsLines*>(play.get());
  const MathsLinesActivity& first = scene->_activities[0];
  for (std::size_t i = 0; i < kRecordPictures.size(); ++i) {
    EXPECT_EQ(board.Key(kRecordPictures[i]), first.keys[i]) << kRecordPictures[i];
  }
  for (int k = 1; k <= 3; ++k) {
    const std::string n = std::to_string(k);
    EXPECT_EQ(board.Key("Question" + n + "/Operator" + n), c.sign);
    EXPECT_EQ(board.Key("Answer" + n + "/Answer" + n + "Bg"), "block_yellow");
  }
  EXPECT_EQ(app.voice().texts(), Strings{first.instruction});
  app.Step(0.55);
  for (const std::string& p : AllPictures()) EXPECT_FLOAT_EQ(board.Alpha(p), 1) << p;
  // Each container on its own place of its column; its pictures with it.
  for (int list = 0; list < 2; ++list) {
    std::set<std::pair<float, float>> places;
    for (int k = 0; k < 3; ++k) {
      engine::GameObject* box = list == 0 ? scene->Question(k) : scene->Answer(k);
      const engine::Vec3 at = box->transform().position();
      places.insert({at.x, at.y});
      const auto& entries = scene->places[static_cast<std::size_t>(list)];
      EXPECT_NE(std::find(entries.begin(), entries.end(), at), entries.end());
      const std::string n = std::to_string(k + 1);
      const std::string picture =
          list == 0 ? "Question" + n + "/Operator" + n : "Answer" + n + "/Answer" + n + "a";
      EXPECT_EQ(board.Object(picture)->transform().position(), at);
    }
    EXPECT_EQ(places.size(), 3u);
  }

  // The first win, step by step.
  for (int k = 0; k < 3; ++k) play.Join(k, k == 1);
  EXPECT_FALSE(scene->waiting());
  EXPECT_FALSE(scene->confetti->activeSelf());  // the praise comes first
  app.Step(0.55);
  ASSERT_TRUE(scene->confetti->activeSelf());
  EXPECT_EQ(scene->confetti->transform().position(), c.confetti);
  app.Step(0.1);  // the board fades; the next show is 0.25 s after the confetti
  for (const std::string& p : AllPictures()) EXPECT_LT(board.Alpha(p), 0.9f) << p;
  EXPECT_FLOAT_EQ(board.Alpha("Question1/Question1Bg"), 1);
  for (int k = 0; k < 3; ++k) {
    const auto* line = scene->lines[static_cast<std::size_t>(k)].line->Get<engine::LineRenderer>();
    EXPECT_EQ(line->materialColor, scene->greenLine);
    EXPECT_NE(scene->Point(k, 1), (engine::Vec3{0, 0, 0}));
  }

  ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
  while (scene->currentActivity < scene->ActivityCount() - 1) {
    ASSERT_NO_FATAL_FAILURE(play.PlayActivity());
  }
  ASSERT_NO_FATAL_FAILURE(play.PlayActivity());
  ASSERT_TRUE(app.StepUntil([&] { return scene->isCelebrationPlaying; }, 3));
  for (int k = 0; k < 3; ++k) EXPECT_EQ(scene->Point(k, 1), (engine::Vec3{0, 0, 0}));
  EXPECT_TRUE(scene->confetti->activeSelf());
  const Strings clips = app.playedClips();
  const Strings praise = {"nice6", "good1", "wellDone4", "wow1", "amazing2"};
  Strings heard;
  std::copy_if(clips.begin(), clips.end(), std::back_inserter(heard), [&](const std::string& s) {
    return std::find(praise.begin(), praise.end(), s) != praise.end();
  });
  EXPECT_EQ(heard, praise);

  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 10));
  EXPECT_EQ(app.progress().doneSetIds, std::vector<int>{setId});
  EXPECT_EQ(app.progress().levelCounters.Done(DoneOf(c.level)), 1);
  EXPECT_TRUE(app.PanelOn("CategoryMathsPanel"));
}

}  // namespace
}  // namespace lumora
