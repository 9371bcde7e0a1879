// A set asked for by the paired device ("_SetId:"), whatever screen this device shows: it opens
// as the child's own way to it would, plays by taps with nothing of the shell over it, and
// returns to its own category menu. While a set or lesson is loading or open, the text is
// ignored.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/activities/choice/identify_scenes.h"
#include "app/activities/common/activity_host.h"
#include "app/core/play_session.h"
#include "app/core/progress.h"
#include "app/mirror/web_sockets_manager.h"
#include "tests/app/activities/choice/choice_play.h"
#include "tests/support/child.h"
#include "tests/support/shell_drawn.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::Child;
using testing::Probe;
using testing::ShellDrawn;
using testing::TestApp;
using Strings = std::vector<std::string>;

constexpr const char* kMenu = "CategoryIdentifyNounsPanel";

struct ShownScreen {
  const char* name;
  // Reaches the screen by taps from home; the panel that is then shown.
  std::function<void(TestApp&, Child&)> reach;
  const char* panel;
};

void PrintTo(const ShownScreen& c, std::ostream* os) { *os << c.name; }

const ShownScreen kScreens[] = {
    {"Home", [](TestApp&, Child&) {}, "HomePanel"},
    {"Library", [](TestApp&, Child& child) { ASSERT_TRUE(child.Tap("HomePanel/Library")); },
     "LibraryPanel"},
    {"AnotherCategoryMenu", [](TestApp&, Child& child) { child.OpenCategory("Maths"); },
     "CategoryMathsPanel"},
    {"ParentsCorner",
     [](TestApp&, Child& child) { ASSERT_TRUE(child.Tap("HomePanel/ParentCorner")); },
     "ParentCornerPanel"},
};

class ReceivedSet : public ::testing::TestWithParam<ShownScreen> {
 protected:
  void Receive(const std::string& text) { app.mirror().ReceivedThisMessage(text); }

  TestApp app;
  Child child{app};
  Probe<IdentifyAnimals1> set{app};
};

TEST_P(ReceivedSet, OpensOverAnyScreenPlaysByTapsAndReturnsToItsOwnMenu) {
  const ShownScreen& c = GetParam();
  child.ReachHome();
  c.reach(app, child);
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(c.panel); }, 2));
  app.Step(0.6);
  ASSERT_EQ(ShellDrawn(app), Strings{c.panel});

  Receive("_SetId:1201");
  ASSERT_TRUE(app.StepUntil([&] { return set.waiting(); }, 5));
  EXPECT_EQ(app.activityHost().PlayingSetNumber(), 1201);
  EXPECT_EQ(ShellDrawn(app), Strings{}) << "the shell is drawn over the set";
  // Every activity answered by a tap on its right picture.
  const int activities = set.activityCount();
  for (int a = 0; a < activities; ++a) {
    ASSERT_TRUE(app.StepUntil([&] { return set.waiting() && set.currentActivity() == a; }, 10))
        << "activity " << a << " never waited";
    for (const std::string& right : set.rightAnswers()) {
      ASSERT_TRUE(child.Tap(std::string(set.scene()) + ":" + right));
    }
  }
  ASSERT_TRUE(app.StepUntil([&] { return !set.loaded(); }, 15));
  EXPECT_EQ(app.progress().doneSetIds, std::vector<int>{1201});
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(kMenu); }, 1));
  app.Step(0.6);
  EXPECT_EQ(ShellDrawn(app), Strings{kMenu});
  // The child's own way back from there: the library, alone.
  ASSERT_TRUE(child.Tap(std::string(kMenu) + "/ButtonBack"));
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("LibraryPanel"); }, 2));
  app.Step(0.6);
  EXPECT_EQ(ShellDrawn(app), Strings{"LibraryPanel"});
}

INSTANTIATE_TEST_SUITE_P(OverEachScreen, ReceivedSet, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReceivedSetWhileBusy, IsIgnoredWhileALessonOrASetLoadsOrIsOpen) {
  TestApp app;
  Child child(app);
  Probe<IdentifyAnimals1> set(app);
  const auto receive = [&](const std::string& text) { app.mirror().ReceivedThisMessage(text); };
  child.ReachHome();

  // A lesson on its way, then open: the kind words from the parents' corner.
  ASSERT_TRUE(child.Tap("HomePanel/ParentCorner"));
  ASSERT_TRUE(child.Tap("ParentCornerPanel/Affirmations"));
  ASSERT_TRUE(app.StepUntil([&] { return app.play().SetSceneBusy(); }, 2));
  ASSERT_FALSE(app.SceneLoaded("Affirmations")) << "the lesson should still be on its way";
  receive("_SetId:1201");
  ASSERT_TRUE(app.StepUntil([&] { return app.SceneLoaded("Affirmations"); }, 2));
  app.Step(1);
  receive("_SetId:1201");
  app.Step(1);
  EXPECT_FALSE(set.loaded());
  EXPECT_EQ(ShellDrawn(app), Strings{});
  // The lesson's own way back is untouched.
  ASSERT_TRUE(child.Tap("Affirmations:LessonUI/ButtonBack"));
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("ParentCornerPanel"); }, 2));
  app.Step(0.6);
  EXPECT_EQ(ShellDrawn(app), Strings{"ParentCornerPanel"});
  EXPECT_FALSE(set.loaded());

  // A set on its way, then open: later set texts change nothing.
  receive("_SetId:1201");
  receive("_SetId:2705");
  ASSERT_TRUE(app.StepUntil([&] { return set.waiting(); }, 5));
  receive("_SetId:1261");
  app.Step(1);
  EXPECT_EQ(app.activityHost().PlayingSetNumber(), 1201);
  for (int other : {2705, 1261}) {
    const std::string scene(SceneForSet(other).value());
    if (scene != set.scene()) {
      EXPECT_FALSE(app.SceneLoaded(scene)) << other;
    }
  }
  EXPECT_EQ(ShellDrawn(app), Strings{});
}

}  // namespace
}  // namespace lumora
