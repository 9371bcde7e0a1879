#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/store/save_system.h"
#include "tests/app/activities/maths/maths_play.h"
#include "tests/support/child.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::Child;
using testing::MathsProbe;
using testing::PlayingTexts;
using testing::TestApp;
using Strings = std::vector<std::string>;
using Group = std::set<std::string>;

// The shows of the option-choice programs: the objects each picture of the show lands on, one
// load after another, for a record with these blank flags.
enum class Program { kResult, kResultCounting, kResultCountingAnswer, kMissing, kMissingCounting };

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

struct SceneCase {
  const char* scene;
  int setId;
  const char* level;  // the row of the maths menu
  int GameManager::*done;
  Program program;
  bool tinted;  // given operands black, the blank light blue
};

void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.scene << " set " << c.setId; }

// One set of each scene, from the start, the middle or the end of its fifteen.
const SceneCase kScenes[] = {
    {"MathsAddition1", 901, "AdditionUsingObjects", &GameManager::maAdditionUsingObjectsDone,
     Program::kResult, false},
    {"MathsSubtraction1", 968, "SubtractionUsingObjects",
     &GameManager::maSubtractionUsingObjectsDone, Program::kResult, false},
    {"MathsAddition2", 930, "AdditionUsingObjects", &GameManager::maAdditionUsingObjectsDone,
     Program::kMissing, false},
    {"MathsSubtraction2", 976, "SubtractionUsingObjects",
     &GameManager::maSubtractionUsingObjectsDone, Program::kMissing, false},
    {"MathsAddition3", 938, "AdditionUsingObjects", &GameManager::maAdditionUsingObjectsDone,
     Program::kResultCounting, false},
    {"MathsSubtraction3", 1005, "SubtractionUsingObjects",
     &GameManager::maSubtractionUsingObjectsDone, Program::kResultCounting, false},
    {"MathsAddition5", 1021, "AdditionSingleDigit", &GameManager::maAdditionSingleDigitDone,
     Program::kResultCountingAnswer, false},
    {"MathsSubtraction5", 1074, "SubtractionSingleDigit",
     &GameManager::maSubtractionSingleDigitDone, Program::kResultCountingAnswer, false},
    {"MathsAddition6", 1050, "AdditionSingleDigit", &GameManager::maAdditionSingleDigitDone,
     Program::kMissingCounting, true},
    {"MathsSubtraction6", 1081, "SubtractionSingleDigit",
     &GameManager::maSubtractionSingleDigitDone, Program::kMissingCounting, true},
    {"MathsAddition8", 1118, "AdditionDoubleDigits", &GameManager::maAdditionDoubleDigitsDone,
     Program::kResult, false},
    {"MathsSubtraction8", 1170, "SubtractionDoubleDigits",
     &GameManager::maSubtractionDoubleDigitsDone, Program::kResult, false},
    {"MathsAddition9", 1126, "AdditionDoubleDigits", &GameManager::maAdditionDoubleDigitsDone,
     Program::kMissing, true},
    {"MathsSubtraction9", 1178, "SubtractionDoubleDigits",
     &GameManager::maSubtractionDoubleDigitsDone, Program::kMissing, true},
};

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

class MathsChoiceScene : public ::testing::TestWithParam<SceneCase> {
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

INSTANTIATE_TEST_SUITE_P(FourteenScenes, MathsChoiceScene, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.scene); });

// From the maths menu a child opens one set, taps a wrong option and then the right one in
// every activity, and comes back to the menu with the set recorded once under its level.
TEST_P(MathsChoiceScene, ASetPlaysFromTheMenuWithWrongAndRightTapsAndIsRecordedOnce) {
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
  EXPECT_EQ(app.gm().doneSetIds, std::vector<int>{c.setId});
  EXPECT_EQ(app.gm().*c.done, 1);
  auto stored = SaveSystem::LoadPlayer(app.gm().PlayerFile());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->doneSetIds, std::vector<int32_t>{c.setId});
  EXPECT_TRUE(app.PanelOn("CategoryMathsPanel"));
  EXPECT_TRUE(app.gm().MainCamera->activeSelf());
}

// The mirror handlers by their actions, as the receiver's fixed rows name them.
using Handler = void (MathsChoice::*)();
const std::map<std::string, Handler> kHandlers = {
    {"Option1Correct", &MathsChoice::Option1Correct},
    {"Option2Correct", &MathsChoice::Option2Correct},
    {"Option3Correct", &MathsChoice::Option3Correct},
    {"Option1Wrong", &MathsChoice::Option1Wrong},
    {"Option2Wrong", &MathsChoice::Option2Wrong},
    {"Option3Wrong", &MathsChoice::Option3Wrong},
};

// The texts one run sends, handed to the handlers of a second run as they arrive, win the
// second run's set too, and the second run sends no answer of its own.
TEST_P(MathsChoiceScene, ARunsTextsFedToTheHandlersOfASecondRunWinIt) {
  const SceneCase& c = GetParam();
  Strings texts;
  {
    TestApp first;
    MathsProbe probe(first, c.scene);
    first.OpenSet(c.setId);
    for (int i = 0; i < 5; ++i) {
      ASSERT_TRUE(first.StepUntil([&] { return probe.waiting(); }));
      ASSERT_TRUE(
          first.Tap(c.scene + std::string(":Option") + std::to_string(probe.wrongOption())));
      ASSERT_TRUE(
          first.Tap(c.scene + std::string(":Option") + std::to_string(probe.rightOption())));
    }
    ASSERT_TRUE(first.StepUntil([&] { return !first.SceneLoaded(c.scene); }, 10));
    texts = PlayingTexts(first.sent());
  }
  ASSERT_EQ(texts.size(), 10u);

  MathsProbe probe(app, c.scene);
  app.OpenSet(c.setId);
  app.ClearSent();
  const std::string prefix = "_Playing:" + std::string(c.scene) + "_";
  for (const std::string& text : texts) {
    ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
    const auto handler = kHandlers.find(text.substr(prefix.size()));
    ASSERT_NE(handler, kHandlers.end()) << text;
    ASSERT_TRUE(app.StepUntil([&] { return probe.waiting(); })) << text;
    (probe.get()->*handler->second)();
    app.Frame();
  }
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 10));
  EXPECT_EQ(app.gm().doneSetIds, std::vector<int>{c.setId});
  EXPECT_TRUE(PlayingTexts(app.sent()).empty());
  const Strings clips = app.playedClips();
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "wrong"), 5);
}

}  // namespace
}  // namespace lumora

namespace lumora {
namespace {

// One activity of each program as the child sees it: mid-answer (a wrong option shaking) and
// at its win (the right picture in place, the confetti out).
TEST(MathsChoiceLook, OneActivityOfEachProgramMidAnswerAndAtItsWin) {
  struct Shot {
    const char* name;
    const char* scene;
    int setId;
  };
  const Shot shots[] = {
      {"maths-result", "MathsAddition1", 907},
      {"maths-missing", "MathsSubtraction2", 980},
      {"maths-result-counting", "MathsAddition3", 940},
      {"maths-result-counting-answer", "MathsAddition5", 1030},
      {"maths-missing-counting", "MathsAddition6", 1045},
      {"maths-missing-tinted", "MathsSubtraction9", 1180},
  };
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.scene);
    TestApp app;
    MathsProbe probe(app, shot.scene);
    app.OpenSet(shot.setId);
    ASSERT_TRUE(app.StepUntil([&] { return probe.waiting(); }, 15));
    app.Step(0.5);
    ASSERT_TRUE(app.Tap(std::string(shot.scene) + ":Option" + std::to_string(probe.wrongOption())));
    app.Step(0.1);
    EXPECT_FALSE(app.Screenshot(shot.name).empty());
    ASSERT_TRUE(app.Tap(std::string(shot.scene) + ":Option" + std::to_string(probe.rightOption())));
    app.Step(0.6);
    EXPECT_FALSE(app.Screenshot(std::string(shot.name) + "-win").empty());
  }
}

}  // namespace
}  // namespace lumora
