#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/world2d/box_collider_2d.h"
#include "tests/app/activities/premaths/premaths_play.h"
#include "tests/support/fixture_app.h"

namespace lumora {
namespace {

using testing::Child;
using testing::FixtureApp;
using testing::kTapScenes;
using testing::TapCase;
using testing::TapProbe;
using Strings = std::vector<std::string>;

// The tap scenes on the fixture host, opened as their menu opens them.
class PreMathsTapScene : public ::testing::TestWithParam<TapCase> {
 protected:
  FixtureApp app;
  Child child{app};
};

INSTANTIATE_TEST_SUITE_P(FiveScenes, PreMathsTapScene, ::testing::ValuesIn(kTapScenes),
                         [](const auto& info) { return std::string(info.param.scene); });

// What one run sends, fed to the handlers of a second run of the same set, plays it there to
// the end; the second run sends nothing, and the set stays recorded once.
TEST_P(PreMathsTapScene, ARunsTextsFedThroughTheHandlersWinASecondRun) {
  const TapCase& c = GetParam();
  auto p = c.probe(app);
  std::vector<Strings> byActivity;
  testing::OpenPreMathsSet(app, c.setId);
  for (int i = 0; i < 5; ++i) {
    child.WaitForScene(c.scene);
    app.ClearSent();
    const int before = p->current();
    ASSERT_TRUE(child.Tap(p->Path(p->WrongOption())));
    for (int k : p->RightOptions()) ASSERT_TRUE(child.Tap(p->Path(k)));
    byActivity.push_back(testing::PlayingTexts(app));
    ASSERT_TRUE(app.StepUntil([&] { return p->current() != before; }, 5));
  }
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 10));
  const long wrongBefore = testing::CountOf(app.playedClips(), "wrong");

  app.OpenSet(c.setId);
  app.ClearSent();
  const std::string prefix = std::string("_Playing:") + c.scene + "_";
  for (const Strings& texts : byActivity) {
    child.WaitForScene(c.scene);
    const int before = p->current();
    for (const std::string& text : texts) {
      ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
      p->Replay(text.substr(prefix.size()));
    }
    ASSERT_TRUE(app.StepUntil([&] { return p->current() != before; }, 5))
        << "the replayed activity was not won";
  }
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 10));
  EXPECT_EQ(app.doneList(), std::vector<int>{c.setId});
  EXPECT_TRUE(testing::PlayingTexts(app).empty());
  EXPECT_EQ(testing::CountOf(app.playedClips(), "wrong") - wrongBefore, 5);
}

// A second right answer of one activity, replayed or local, starts no second win: the set
// moves on by one activity and the win chime sounds once.
TEST_P(PreMathsTapScene, ASecondRightAnswerStartsNoSecondWin) {
  const TapCase& c = GetParam();
  auto p = c.probe(app);
  testing::OpenPreMathsSet(app, c.setId);
  child.WaitForScene(c.scene);
  const std::vector<int> rights = p->RightOptions();
  for (int k : rights) p->Replay("Option" + std::to_string(k + 1) + "Correct");
  app.Frame();  // the win begins
  for (int k : rights) {
    p->Replay("Option" + std::to_string(k + 1) + "Correct");
    app.TapScreen(*app.ScreenPointOf(*app.Find(p->Path(k))));
  }
  ASSERT_TRUE(app.StepUntil([&] { return p->current() == 1; }, 5));
  app.Step(1.5);
  EXPECT_EQ(p->current(), 1);
  EXPECT_EQ(testing::CountOf(app.playedClips(), "activityWin"), 1);
}

// A replayed wrong answer during a win is ignored; a local wrong tap then sounds only in the
// tap-all scenes, whose wrong options keep their colliders through the win.
TEST_P(PreMathsTapScene, AReplayedWrongAnswerDuringAWinIsIgnored) {
  const TapCase& c = GetParam();
  auto p = c.probe(app);
  testing::OpenPreMathsSet(app, c.setId);
  child.WaitForScene(c.scene);
  const int wrong = p->WrongOption();
  for (int k : p->RightOptions()) ASSERT_TRUE(child.Tap(p->Path(k)));
  ASSERT_FALSE(p->base()->waiting());
  app.ClearSent();
  p->Replay("Option" + std::to_string(wrong + 1) + "Wrong");
  EXPECT_EQ(testing::CountOf(app.playedClips(), "wrong"), 0);

  const bool tapAll = p->options() == 6;
  app.TapScreen(*app.ScreenPointOf(*app.Find(p->Path(wrong))));
  EXPECT_EQ(testing::CountOf(app.playedClips(), "wrong"), tapAll ? 1 : 0);
  EXPECT_EQ(testing::PlayingTexts(app), tapAll ? Strings{p->Text(wrong, false)} : Strings{});
}

// After the last activity is won, while the set's celebration runs, a tap on an option that
// still has its collider, a replay and the speaker read no record and do nothing.
TEST_P(PreMathsTapScene, NothingReadsPastTheLastActivity) {
  const TapCase& c = GetParam();
  auto p = c.probe(app);
  testing::OpenPreMathsSet(app, c.setId);
  for (int i = 0; i < 5; ++i) {
    child.WaitForScene(c.scene);
    const int before = p->current();
    for (int k : p->RightOptions()) ASSERT_TRUE(child.Tap(p->Path(k)));
    ASSERT_TRUE(app.StepUntil([&] { return p->current() != before; }, 5));
  }
  ASSERT_TRUE(app.SceneLoaded(c.scene));
  ASSERT_EQ(p->current(), 5);
  app.ClearSent();
  const auto spoken = app.voice().texts().size();
  const auto clips = app.playedClips().size();
  for (int k = 0; k < p->options(); ++k) {
    engine::GameObject* option = app.Find(p->Path(k));
    auto* collider = option->Get<engine::BoxCollider2D>();
    if (collider && collider->enabled()) app.TapScreen(*app.ScreenPointOf(*option));
    p->Replay("Option" + std::to_string(k + 1) + "Wrong");
    p->Replay("Option" + std::to_string(k + 1) + "Correct");
  }
  p->base()->Speaker();
  app.Frame();
  EXPECT_EQ(app.voice().texts().size(), spoken);
  EXPECT_EQ(app.playedClips().size(), clips);
  EXPECT_TRUE(testing::PlayingTexts(app).empty());
  EXPECT_EQ(p->current(), 5);
}

// Found flags of a run left early never count on the next visit: the tap-all scenes clear them
// when each display starts, before the options can be hit.
TEST(PreMathsTapAll, ARunLeftEarlyNeverWinsTheNextVisit) {
  FixtureApp app;
  Child child(app);
  TapProbe<PreMaths6, 6> p(app, "");
  testing::OpenPreMathsSet(app, 663);
  child.WaitForScene("PreMaths6");
  const std::vector<int> rights = p.RightOptions();
  ASSERT_GE(rights.size(), 2u);
  for (std::size_t i = 0; i + 1 < rights.size(); ++i) ASSERT_TRUE(child.Tap(p.Path(rights[i])));
  child.PressBack();
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded("PreMaths6"); }, 3));
  // A stale flag for every option, as a run cut short anywhere could leave them.
  PreMaths6::found.fill(true);
  PreMaths11::found.fill(true);

  app.OpenSet(663);
  child.WaitForScene("PreMaths6");
  app.Step(3);
  EXPECT_EQ(p.current(), 0);
  EXPECT_TRUE(p.base()->waiting());
  EXPECT_EQ(testing::CountOf(app.playedClips(), "activityWin"), 0);
  child.PressBack();
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded("PreMaths6"); }, 3));

  TapProbe<PreMaths11, 6> shapes(app, "");
  app.OpenSet(694);
  child.WaitForScene("PreMaths11");
  app.Step(3);
  EXPECT_EQ(shapes.current(), 0);
  EXPECT_TRUE(shapes.base()->waiting());
}

// The scenes as a child sees them: an activity, a first right answer, and a won activity.
TEST(PreMathsTapLook, EachSceneMidPlayAndAtAWin) {
  for (const TapCase& c : kTapScenes) {
    FixtureApp app;
    Child child(app);
    auto p = c.probe(app);
    testing::OpenPreMathsSet(app, c.setId - 4);
    child.WaitForScene(c.scene);
    app.Step(0.5);
    EXPECT_TRUE(app.DrawFrame());
    const std::vector<int> rights = p->RightOptions();
    ASSERT_TRUE(child.Tap(p->Path(rights.front())));
    app.Step(0.2);
    EXPECT_TRUE(app.DrawFrame());
    for (std::size_t i = 1; i < rights.size(); ++i) ASSERT_TRUE(child.Tap(p->Path(rights[i])));
    app.Step(0.9);
    EXPECT_TRUE(app.DrawFrame());
  }
}

}  // namespace
}  // namespace lumora
