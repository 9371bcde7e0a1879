#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/activities/matching/matching_scenes.h"
#include "app/activities/premaths/premaths_line_scenes.h"
#include "engine/ui/text.h"
#include "engine/world2d/physics_2d.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/lines/line_scene_play.h"
#include "tests/support/fixture_app.h"

namespace lumora {
namespace {

using testing::Child;
using testing::LinePlay;
using testing::Texts;
using testing::WithoutDraws;

constexpr engine::Vec3 kNothing{0, -0.2f, 0};  // between the two columns

// The rules of every line scene, on one scene of each kind: three pairs, two pairs of halves,
// one line to the right one of three targets, three sums whose pictures lie on their
// containers.
struct RulesCase {
  const char* scene;
  const char* category;
  int setId;
};

const RulesCase kRulesCases[] = {
    {"PreMaths8", "premaths", 678},
    {"Matching7", "matching", 1671},
    {"PreMaths5", "premaths", 655},
    {"MathsSubtraction7", "maths", 1100},
    // A gate that nothing closes, and one line with three targets that all start it.
    {"BodyParts13", "bodyparts", 1865},
    {"Time3", "time", 2446},
};

class LineMatcherRules : public ::testing::TestWithParam<RulesCase> {
 protected:
  void Open(int offset = 0) { app.OpenSet(GetParam().setId + offset); }
  LineMatcher* scene() { return play.get(); }
  int lines() { return scene()->lineCount(); }
  Texts Each(const std::string& what) {
    Texts t;
    for (int k = 0; k < lines(); ++k) t.push_back(play.Text(k, what));
    return t;
  }
  engine::Vec2 Screen(engine::GameObject* go) { return *app.ScreenPointOf(*go); }
  engine::Vec2 Screen(engine::Vec3 world) {
    return *engine::Physics2D::WorldToScreen(app.engine(), world);
  }
  int DrawTexts() {
    const Texts& s = app.sent();
    return static_cast<int>(std::count_if(s.begin(), s.end(), [](const std::string& t) {
      return t.find("Draw:") != std::string::npos;
    }));
  }
  void JoinAll() {
    for (int k = 0; k < lines(); ++k) play.Join(k, k % 2 == 1);
  }

  testing::FixtureApp app;
  Child child{app};
  LinePlay play{app, child, GetParam().scene};
};

TEST_P(LineMatcherRules, ALineJoinedTheMomentThePicturesTakeAnswersCounts) {
  Open();
  play.WaitForAnswers();
  const double open = app.now();
  play.Join(0, false);
  ASSERT_LT(app.now() - open, 0.25);  // inside the show's last wait
  EXPECT_TRUE(lines() == 1 || scene()->Finished(0));
  app.Step(0.3);
  EXPECT_TRUE(lines() == 1 || scene()->Finished(0));
  for (int k = 1; k < lines(); ++k) play.Join(k, true);
  play.WaitForAnswers();
  EXPECT_EQ(scene()->currentActivity, 1);
}

TEST_P(LineMatcherRules, EveryShowClearsEveryDrawingFlag) {
  // The last line half drawn when the child leaves: its flag is the class's and outlives the
  // scene.
  Open();
  play.WaitForAnswers();
  const int last = lines() - 1;
  app.PointerDown(Screen(scene()->Answer(last)));
  app.Frame();
  ASSERT_TRUE(scene()->Drawing(last));
  scene()->Back();
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(GetParam().scene); }));
  app.PointerUp(Screen(kNothing));
  app.Frame();

  Open();
  play.WaitForAnswers();
  for (int k = 0; k < lines(); ++k) EXPECT_FALSE(scene()->Drawing(k));
  // A press on nothing, held and moved, draws no stale line.
  app.ClearSent();
  app.PointerDown(Screen(kNothing));
  app.Frame();
  app.PointerMove(Screen(engine::Vec3{1, 1, 0}));
  app.Frame();
  EXPECT_EQ(DrawTexts(), 0);
  for (int k = 0; k < lines(); ++k) EXPECT_EQ(scene()->Point(k, 1), (engine::Vec3{0, 0, 0}));
  app.PointerUp(Screen(engine::Vec3{1, 1, 0}));
  app.Frame();
}

TEST_P(LineMatcherRules, AZeroLengthDropOnThePartnerSendsItsEndAndStopsDrawing) {
  Open(1);
  play.WaitForAnswers();
  app.ClearSent();
  // Lifted on the partner with no held frame after the press: both points are the press point.
  const int k = lines() - 1;
  app.PointerDown(Screen(scene()->Answer(k)));
  app.Frame();
  app.PointerUp(Screen(scene()->Question(k)));
  app.Frame();
  EXPECT_EQ(WithoutDraws(app.sent()), (Texts{play.Text(k, "Start"), play.Text(k, "End")}));
  EXPECT_FALSE(scene()->Finished(k));
  EXPECT_FALSE(scene()->Drawing(k));
  // The next press on nothing draws nothing; its release resets every open line.
  app.ClearSent();
  app.PointerDown(Screen(kNothing));
  app.Frame();
  app.PointerMove(Screen(engine::Vec3{1, 1, 0}));
  app.Frame();
  app.PointerUp(Screen(engine::Vec3{1, 1, 0}));
  app.Frame();
  EXPECT_EQ(app.sent(), Each("Reset"));
}

TEST_P(LineMatcherRules, AnEndOnceTheWinBeganStartsNoSecondWin) {
  Open(2);
  play.WaitForAnswers();
  JoinAll();
  ASSERT_FALSE(scene()->waiting());  // the win began in the frame of the last join
  app.ClearSent();
  // A peer's late line during the win: drawn, but its End is not taken.
  const int last = lines() - 1;
  scene()->LineStart(last, {-5.2f, 2.1f});
  scene()->LineDraw(last, {5.2f, 2.1f});
  scene()->LineEnd(last);
  scene()->Line1End();
  EXPECT_FALSE(scene()->Finished(last));
  play.WaitForAnswers();
  EXPECT_EQ(scene()->currentActivity, 1);
  for (int k = 0; k < lines(); ++k) EXPECT_FALSE(scene()->Finished(k));
  const auto grey = scene()->indexCounter[1]->Get<engine::SpriteRenderer>()->color;
  EXPECT_NE(grey, scene()->indexCounter[0]->Get<engine::SpriteRenderer>()->color);
  EXPECT_TRUE(app.sent().empty());
}

TEST_P(LineMatcherRules, InputStaysOpenDuringTheWinAndADropOnNothingRestsTheGreenLines) {
  Open();
  play.WaitForAnswers();
  JoinAll();
  ASSERT_FALSE(scene()->waiting());
  app.ClearSent();
  ASSERT_TRUE(child.DragTo(std::string(GetParam().scene) + ":Background", kNothing));
  EXPECT_EQ(app.sent(), Each("Reset"));
  for (int k = 0; k < lines(); ++k) EXPECT_EQ(scene()->Point(k, 1), (engine::Vec3{0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, LineMatcherRules, ::testing::ValuesIn(kRulesCases),
                         [](const auto& info) { return std::string(info.param.scene); });

// The same rules where one scene shows them best.
class PreMaths8Lines : public ::testing::Test {
 protected:
  void Open(int setId) { app.OpenSet(setId); }
  PreMaths8* scene() { return static_cast<PreMaths8*>(play.get()); }

  testing::FixtureApp app;
  Child child{app};
  LinePlay play{app, child, "PreMaths8"};
};

struct TextCase {
  const char* text;
  bool taken;
};

// Points reach the handlers only through the grammar's strict reader; anything else changes
// nothing.
TEST_F(PreMaths8Lines, ReplayedTextsDrawOnlyWhatReadsWhole) {
  Open(678);
  play.WaitForAnswers();
  app.ClearSent();
  const TextCase cases[] = {
      {"_Playing:PreMaths8_Line2Draw:nan,1", false},
      {"_Playing:PreMaths8_Line2Draw:1e999,1", false},
      {"_Playing:PreMaths8_Line2Draw:1;2", false},
      {"_Playing:PreMaths8_Line2Draw:1,", false},
      {"_Playing:PreMaths8_Line2Draw:0x1,2", false},
      {"_Playing:PreMaths8_Line2draw:1,2", false},
      {"_Playing:PreMaths10_Line2Draw:1,2", false},
      {"_Playing:PreMaths8_Line4Draw:1,2", false},
      {"_Playing:PreMaths8_Line0Draw:1,2", false},
      {"_Playing:PreMaths8_Line2End ", false},
      {"_Playing:PreMaths8_Line2Start:1.5,-2", true},
      {"_Playing:PreMaths8_Line2Draw: 4 , 0.5 ,9", true},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    const engine::Vec3 before = scene()->Point(1, 1);
    app.mirror().ReceivedThisMessage(c.text);
    if (!c.taken) {
      EXPECT_EQ(scene()->Point(1, 1), before);
    }
  }
  EXPECT_EQ(scene()->Point(1, 0), (engine::Vec3{1.5f, -2, 0}));
  EXPECT_EQ(scene()->Point(1, 1), (engine::Vec3{4, 0.5f, 0}));
  EXPECT_EQ(scene()->Point(0, 1), (engine::Vec3{0, 0, 0}));  // line 1 untouched
  // A replayed Discard plays the wrong sound once each, even with no line drawn.
  const auto played = app.playedClips();
  const long before = std::count(played.begin(), played.end(), "wrong");
  app.mirror().ReceivedThisMessage("_Playing:PreMaths8_Line1Discard");
  app.mirror().ReceivedThisMessage("_Playing:PreMaths8_Line3Discard");
  const auto after = app.playedClips();
  EXPECT_EQ(std::count(after.begin(), after.end(), "wrong"), before + 2);
  EXPECT_TRUE(app.sent().empty());  // handlers send nothing
}

TEST_F(PreMaths8Lines, ASetTheSceneLacksKeepsTheLoadingDisplayAndBackLeaves) {
  app.host().setNumber = 999;
  app.scenes().LoadAdditive("PreMaths8");
  app.Step(1.5);
  ASSERT_NE(scene(), nullptr);
  EXPECT_EQ(scene()->ActivityCount(), 0);
  EXPECT_TRUE(scene()->loading->activeSelf());
  EXPECT_EQ(scene()->instructionText->text, "");
  scene()->Speaker();
  EXPECT_TRUE(app.voice().texts().empty());
  scene()->Back();
  EXPECT_TRUE(app.StepUntil([&] { return !app.SceneLoaded("PreMaths8"); }));
}

TEST_F(PreMaths8Lines, APictureThatFailsToLoadLeavesItsItemPlayable) {
  Open(678);
  ASSERT_TRUE(app.StepUntil([&] { return scene() != nullptr; }));
  scene()->_activities[0].keys[0] = "no_such_picture";  // question 1, before it is shown
  play.WaitForAnswers();
  const auto* sprite = scene()->Question(0)->Get<engine::SpriteRenderer>();
  EXPECT_EQ(sprite->sprite, nullptr);
  EXPECT_NE(scene()->Answer(0)->Get<engine::SpriteRenderer>()->sprite, nullptr);
  for (int k = 0; k < 3; ++k) play.Join(k, k == 0);
  play.WaitForAnswers();
  EXPECT_EQ(scene()->currentActivity, 1);
}

}  // namespace
}  // namespace lumora

namespace lumora {
namespace {

// A matching scene opened with a set ID it does not play shows its first set.
TEST(MatchingSets, AnUnknownSetIdPlaysTheFirstSet) {
  testing::FixtureApp app;
  Child child(app);
  app.host().setNumber = 1699;
  app.scenes().LoadAdditive("Matching2");
  LinePlay play(app, child, "Matching2");
  ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
  auto* scene = static_cast<Matching2*>(play.get());
  ASSERT_EQ(scene->ActivityCount(), 5);
  EXPECT_EQ(scene->_activities[0].instruction, scene->sets.lists[0][0].instruction);
  EXPECT_EQ(scene->_activities[0].keys, scene->sets.lists[0][0].keys);
}

}  // namespace
}  // namespace lumora
