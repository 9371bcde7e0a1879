#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/activities/premaths/premaths_line_scenes.h"
#include "engine/ui/text.h"
#include "engine/world2d/physics_2d.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/lines/line_play.h"

namespace lumora {
namespace {

using testing::Child;
using testing::LinePlay;
using testing::Texts;
using testing::WithoutDraws;

constexpr engine::Vec3 kNothing{0, -0.2f, 0};  // between the two columns

// A three-line scene opened as a single set from its menu.
class LineMatcherRules : public ::testing::Test {
 protected:
  LineMatcherRules() {
    app.gm().SplashScreenFinished();
    app.gm().CloseHomePanel();
  }
  void Open(int setId) {
    app.gm().OpenCategoryPreMathsPanel();
    app.gm().singleSetMode = true;
    app.gm().OpenSetSingleMode(setId, "premaths");
  }
  PreMaths8* scene() { return static_cast<PreMaths8*>(play.get()); }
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

  testing::TestApp app;
  Child child{app};
  LinePlay play{app, child, "PreMaths8"};
};

TEST_F(LineMatcherRules, ALineJoinedTheMomentThePicturesTakeAnswersCounts) {
  Open(678);
  play.WaitForAnswers();
  const double open = app.now();
  play.Join(0, false);
  ASSERT_LT(app.now() - open, 0.25);  // inside the show's last wait
  EXPECT_TRUE(scene()->Finished(0));
  app.Step(0.3);
  EXPECT_TRUE(scene()->Finished(0));
  play.Join(1, true);
  play.Join(2, false);
  play.WaitForAnswers();
  EXPECT_EQ(scene()->currentActivity, 1);
}

TEST_F(LineMatcherRules, EveryShowClearsEveryDrawingFlag) {
  // A line half drawn when the child leaves: its flag is the class's and outlives the scene.
  Open(678);
  play.WaitForAnswers();
  app.PointerDown(Screen(scene()->Question(0)));
  app.Frame();
  scene()->Back();
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded("PreMaths8"); }));
  app.PointerUp(Screen(kNothing));
  app.Frame();
  PreMaths8::objectClicked.fill(true);

  Open(678);
  play.WaitForAnswers();
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(scene()->Drawing(k));
  // A press on nothing, held and moved, draws no stale line.
  app.ClearSent();
  app.PointerDown(Screen(kNothing));
  app.Frame();
  app.PointerMove(Screen(engine::Vec3{1, 1, 0}));
  app.Frame();
  EXPECT_EQ(DrawTexts(), 0);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(scene()->Point(k, 1), (engine::Vec3{0, 0, 0}));
  app.PointerUp(Screen(engine::Vec3{1, 1, 0}));
  app.Frame();
}

TEST_F(LineMatcherRules, AZeroLengthDropOnThePartnerSendsItsEndAndStopsDrawing) {
  Open(679);
  play.WaitForAnswers();
  app.ClearSent();
  // Lifted on the partner with no held frame after the press: both points are the press point.
  app.PointerDown(Screen(scene()->Answer(1)));
  app.Frame();
  app.PointerUp(Screen(scene()->Question(1)));
  app.Frame();
  EXPECT_EQ(WithoutDraws(app.sent()), (Texts{play.Text(1, "Start"), play.Text(1, "End")}));
  EXPECT_FALSE(scene()->Finished(1));
  EXPECT_FALSE(scene()->Drawing(1));
  // The next press on nothing draws nothing; its release resets every open line.
  app.ClearSent();
  app.PointerDown(Screen(kNothing));
  app.Frame();
  app.PointerMove(Screen(engine::Vec3{1, 1, 0}));
  app.Frame();
  app.PointerUp(Screen(engine::Vec3{1, 1, 0}));
  app.Frame();
  EXPECT_EQ(app.sent(),
            (Texts{play.Text(0, "Reset"), play.Text(1, "Reset"), play.Text(2, "Reset")}));
}

TEST_F(LineMatcherRules, AnEndOnceTheWinBeganStartsNoSecondWin) {
  Open(680);
  play.WaitForAnswers();
  play.Join(0, false);
  play.Join(1, false);
  play.Join(2, true);
  ASSERT_FALSE(scene()->waiting());  // the win began in the frame of the last join
  app.ClearSent();
  // A peer's late line during the win: drawn, but its End is not taken.
  scene()->Line3Start({-5.2f, 2.1f});
  scene()->Line3Draw({5.2f, 2.1f});
  scene()->Line3End();
  scene()->Line1End();
  EXPECT_FALSE(scene()->Finished(2));
  play.WaitForAnswers();
  EXPECT_EQ(scene()->currentActivity, 1);
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(scene()->Finished(k));
  const auto grey = scene()->indexCounter[1]->Get<engine::SpriteRenderer>()->color;
  EXPECT_NE(grey, scene()->indexCounter[0]->Get<engine::SpriteRenderer>()->color);
  EXPECT_TRUE(app.sent().empty());
}

TEST_F(LineMatcherRules, InputStaysOpenDuringTheWinAndADropOnNothingRestsTheGreenLines) {
  Open(678);
  play.WaitForAnswers();
  for (int k = 0; k < 3; ++k) play.Join(k, false);
  ASSERT_FALSE(scene()->waiting());
  app.ClearSent();
  ASSERT_TRUE(child.DragTo("PreMaths8:Background", kNothing));
  EXPECT_EQ(app.sent(),
            (Texts{play.Text(0, "Reset"), play.Text(1, "Reset"), play.Text(2, "Reset")}));
  for (int k = 0; k < 3; ++k) EXPECT_EQ(scene()->Point(k, 1), (engine::Vec3{0, 0, 0}));
}

struct TextCase {
  const char* text;
  bool taken;
};

// Points reach the handlers only through the grammar's strict reader; anything else changes
// nothing.
TEST_F(LineMatcherRules, ReplayedTextsDrawOnlyWhatReadsWhole) {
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
    EXPECT_EQ(ReplayLineText(*scene(), c.text), c.taken);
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
  EXPECT_TRUE(ReplayLineText(*scene(), "_Playing:PreMaths8_Line1Discard"));
  EXPECT_TRUE(ReplayLineText(*scene(), "_Playing:PreMaths8_Line3Discard"));
  const auto after = app.playedClips();
  EXPECT_EQ(std::count(after.begin(), after.end(), "wrong"), before + 2);
  EXPECT_TRUE(app.sent().empty());  // handlers send nothing
}

TEST_F(LineMatcherRules, ASetTheSceneLacksKeepsTheLoadingDisplayAndBackLeaves) {
  app.gm().OpenCategoryPreMathsPanel();
  app.gm().setNumber = 999;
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

TEST_F(LineMatcherRules, APictureThatFailsToLoadLeavesItsItemPlayable) {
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
