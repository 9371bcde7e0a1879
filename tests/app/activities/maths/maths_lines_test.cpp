#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/activities/maths/maths_line_scenes.h"
#include "app/mirror/message_grammar.h"
#include "engine/world2d/line_renderer.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/lines/line_play.h"

namespace lumora {
namespace {

using testing::Child;
using testing::LinePlay;
using testing::TestApp;
using Strings = std::vector<std::string>;
using Group = std::set<std::string>;

struct LinesCase {
  const char* scene;
  const char* level;  // the row of the maths menu
  int first;          // the first of the scene's fifteen set IDs
  int GameManager::*done;
  const char* sign;
  engine::Vec3 confetti;
};

void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.scene; }

const LinesCase kScenes[] = {
    {"MathsAddition4",
     "AdditionUsingObjects",
     946,
     &GameManager::maAdditionUsingObjectsDone,
     "sign_plus",
     {0, 0, 0}},
    {"MathsSubtraction4",
     "SubtractionUsingObjects",
     1006,
     &GameManager::maSubtractionUsingObjectsDone,
     "sign_minus",
     {0, 0, 0}},
    {"MathsAddition7",
     "AdditionSingleDigit",
     1051,
     &GameManager::maAdditionSingleDigitDone,
     "sign_plus",
     {0, -2, 1}},
    {"MathsSubtraction7",
     "SubtractionSingleDigit",
     1096,
     &GameManager::maSubtractionSingleDigitDone,
     "sign_minus",
     {0, 0, 0}},
    {"MathsAddition10",
     "AdditionDoubleDigits",
     1141,
     &GameManager::maAdditionDoubleDigitsDone,
     "sign_plus",
     {0, 0, 0}},
    {"MathsSubtraction10",
     "SubtractionDoubleDigits",
     1186,
     &GameManager::maSubtractionDoubleDigitsDone,
     "sign_minus",
     {0, 0, 0}},
};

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

// The board's pictures of a running scene, by their paths.
class Board {
 public:
  Board(TestApp& app, std::string scene) : app_(app), scene_(std::move(scene)) {}
  engine::GameObject* Object(const std::string& path) const {
    return app_.Find(scene_ + ":" + path);
  }
  engine::SpriteRenderer* Renderer(const std::string& path) const {
    engine::GameObject* go = Object(path);
    return go ? go->Get<engine::SpriteRenderer>() : nullptr;
  }
  std::string Key(const std::string& path) const {
    auto* r = Renderer(path);
    return r && r->sprite ? r->sprite->key : "";
  }
  float Alpha(const std::string& path) const { return Renderer(path)->color.a; }

 private:
  TestApp& app_;
  std::string scene_;
};

class MathsLinesScene : public ::testing::TestWithParam<LinesCase> {
 protected:
  TestApp app;
  Child child{app};
};

INSTANTIATE_TEST_SUITE_P(SixScenes, MathsLinesScene, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.scene); });

// From the maths menu: the board builds up one picture after another on the pictures that lie
// on the containers, each fading in; the containers stand on the shuffled places with their
// pictures; each win is the maths frame's (praise, then the confetti at the scene's place as
// the sums and results fade, the sum tiles and the green lines staying); the lines rest before
// the set's celebration; the set is recorded once under its level and the menu comes back.
TEST_P(MathsLinesScene, TheBoardBuildsUpPieceByPieceAndEachWinIsTheMathsFrames) {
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
  EXPECT_EQ(app.gm().doneSetIds, std::vector<int>{setId});
  EXPECT_EQ(app.gm().*c.done, 1);
  EXPECT_TRUE(app.PanelOn("CategoryMathsPanel"));
}

// The scene's first set ID plays its first list, the fifteenth its last, and an ID of another
// scene its first.
TEST_P(MathsLinesScene, ASetIdOutsideTheFifteenPlaysTheFirstSet) {
  const LinesCase& c = GetParam();
  const struct {
    int setId;
    int list;
  } cases[] = {{c.first, 0}, {c.first + 14, 14}, {901, 0}, {c.first + 15, 0}};
  testing::ReachMenu(app, "maths");
  for (const auto& t : cases) {
    SCOPED_TRACE(t.setId);
    app.gm().setNumber = t.setId;
    app.scenes().LoadAdditive(c.scene);
    LinePlay play(app, child, c.scene);
    ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
    auto* scene = static_cast<MathsLines*>(play.get());
    const auto& want = scene->sets.lists[static_cast<std::size_t>(t.list)];
    ASSERT_EQ(scene->ActivityCount(), 5);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(scene->_activities[static_cast<std::size_t>(i)].keys,
                want[static_cast<std::size_t>(i)].keys);
    }
    scene->Back();
    ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }));
  }
}

// On a 4:3 screen both columns' places move in by the resolution factor and the containers
// shrink with their pictures, so every sum and result is on screen and the set plays through.
TEST(MathsLinesScreen, OptionPosAnsIsScaledWithOptionPosQues) {
  TestApp app({1440, 1080});
  Child child(app);
  app.OpenSet(1144);
  LinePlay play(app, child, "MathsAddition10");
  ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
  const float f = 0.75f;
  const float column[] = {-4.6f, 4.9f};
  for (int list = 0; list < 2; ++list) {
    for (const auto& p : play.m().places[static_cast<std::size_t>(list)]) {
      EXPECT_NEAR(p.x, column[list] * f, 1e-4f);
    }
  }
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(play.m().Question(k)->transform().localScale().x, f, 1e-5f);
    EXPECT_NEAR(play.m().Answer(k)->transform().localScale().x, f, 1e-5f);
  }
  // A picture on a container keeps its own scale: the container's shrinks it once.
  Board board(app, "MathsAddition10");
  EXPECT_NEAR(board.Object("Answer1/Answer1a")->transform().localScale().x, 0.4f, 1e-5f);
  for (int i = 0; i < 5; ++i) ASSERT_NO_FATAL_FAILURE(play.PlayActivity());
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded("MathsAddition10"); }, 15));
  EXPECT_EQ(app.gm().doneSetIds, std::vector<int>{1144});
}

// A picture that does not load in a later activity stays as the last win left it (faded out);
// the lines are drawn and the activity is won all the same.
TEST(MathsLinesPictures, AFailedPictureInALaterActivityStaysOutAndTheActivityIsWon) {
  TestApp app;
  Child child(app);
  app.OpenSet(1006);
  LinePlay play(app, child, "MathsSubtraction4");
  ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
  auto* scene = static_cast<MathsLines*>(play.get());
  scene->_activities[1].keys[4] = "no_such_picture";  // question2b of the second activity
  Board board(app, "MathsSubtraction4");
  const std::string before = board.Key("Question2/Question2b");
  ASSERT_NO_FATAL_FAILURE(play.PlayActivity());
  app.Step(0.6);
  EXPECT_EQ(scene->currentActivity, 1);
  EXPECT_EQ(board.Key("Question2/Question2b"), before);
  EXPECT_FLOAT_EQ(board.Alpha("Question2/Question2b"), 0);
  EXPECT_FLOAT_EQ(board.Alpha("Question2/Question2a"), 1);
  for (int k = 0; k < 3; ++k) play.Join(k, k == 2);
  ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
  EXPECT_EQ(scene->currentActivity, 2);
}

struct ReplayCase {
  const char* text;
  bool taken;
};

// The peer's texts reach the handlers only when they read whole: a point that is not two
// finite numbers, a line the scene lacks, another class's name or a text that is only close
// draws nothing. An End of a line with no length does nothing; a Discard plays one wrong clip
// per text, also on a finished line, which stays finished.
TEST(MathsLinesReplay, OnlyWholeTextsReachTheHandlers) {
  TestApp app;
  Child child(app);
  app.OpenSet(1053);
  LinePlay play(app, child, "MathsAddition7");
  ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
  LineMatcher& m = play.m();
  app.ClearSent();
  const ReplayCase cases[] = {
      {"_Playing:MathsAddition7_Line2Start:1,5;2", false},
      {"_Playing:MathsAddition7_Line2Start:1,5,2,5", true},  // a decimal comma reads as 1 and 5
      {"_Playing:MathsAddition7_Line2Draw:-inf,1", false},
      {"_Playing:MathsAddition7_Line2Draw:1.5.1,2", false},
      {"_Playing:MathsAddition70_Line2Draw:1,2", false},
      {"_Playing:MathsSubtraction7_Line2Draw:1,2", false},
      {"_Playing:MathsAddition7_Line4Draw:1,2", false},
      {"_Playing:MathsAddition7_Line2End", true},  // no length yet: nothing
      {"_Playing:MathsAddition7_Line2Draw:-2.5,0.3333333", true},
  };
  for (const ReplayCase& c : cases) {
    SCOPED_TRACE(c.text);
    const engine::Vec3 before = m.Point(1, 1);
    app.mirror().ReceivedThisMessage(c.text);
    if (!c.taken) {
      EXPECT_EQ(m.Point(1, 1), before);
    }
    EXPECT_FALSE(m.Finished(1));
  }
  EXPECT_EQ(m.Point(1, 0), (engine::Vec3{1, 5, 0}));
  EXPECT_EQ(m.Point(1, 1), (engine::Vec3{-2.5f, 0.3333333f, 0}));
  app.mirror().ReceivedThisMessage("_Playing:MathsAddition7_Line2End");
  EXPECT_TRUE(m.Finished(1));
  const auto wrong = [&] {
    const auto clips = app.playedClips();
    return std::count(clips.begin(), clips.end(), "wrong");
  };
  const long clips = wrong();
  for (int i = 0; i < 2; ++i) {
    app.mirror().ReceivedThisMessage("_Playing:MathsAddition7_Line2Discard");
  }
  app.mirror().ReceivedThisMessage("_Playing:MathsAddition7_Line1Discard");
  EXPECT_EQ(wrong(), clips + 3);
  EXPECT_TRUE(m.Finished(1));
  EXPECT_NE(m.Point(1, 1), (engine::Vec3{0, 0, 0}));
  EXPECT_TRUE(app.sent().empty());  // handlers send nothing
}

}  // namespace
}  // namespace lumora
