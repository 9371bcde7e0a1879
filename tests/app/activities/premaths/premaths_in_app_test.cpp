/*
 * Plays one set of each pre-maths tap scene through the whole app, entering from the home menus
 * and ending back at the category panel. The probe names the objects to tap and the text each tap
 * should send, and the child does the tapping. Those texts are gathered activity by activity and
 * compared with what the app sent, then the recorded progress is checked in memory and in the
 * player file.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/core/panel_navigation.h"
#include "app/core/progress.h"
#include "app/store/save_system.h"
#include "tests/app/activities/premaths/premaths_play.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::Child;
using testing::kTapScenes;
using testing::TapCase;
using testing::TapSceneProbe;
using testing::TestApp;
using Strings = std::vector<std::string>;

// The prefix of the done counter of a level of the pre-maths menu.
const char* DoneOf(const std::string& level) {
  static const std::map<std::string, const char*> kDone = {
      {"PreMathsConcepts", "pmPreMathConcepts"},
      {"Colors", "pmColors"},
      {"Shapes", "pmShapes"},
  };
  // A level outside the table throws here, so a new level in kTapScenes needs its row above.
  return kDone.at(level);
}

// A tap scene played in the whole app, from the pre-maths menu back to it.
class PreMathsTapSceneInApp : public ::testing::TestWithParam<TapCase> {
 protected:
  // Plays the current activity: one wrong tap, then every right option; the texts it sends.
  Strings PlayActivity(TapSceneProbe& p) {
    child.WaitForScene(p.scene());
    const int before = p.current();
    Strings texts;
    // The wrong tap goes first, while the activity is still open; the last right tap wins it.
    const int wrong = p.WrongOption();
    EXPECT_GE(wrong, 0) << "every activity has a wrong option";
    EXPECT_TRUE(child.Tap(p.Path(wrong)));
    texts.push_back(p.Text(wrong, false));
    for (int k : p.RightOptions()) {
      EXPECT_TRUE(child.Tap(p.Path(k)));
      texts.push_back(p.Text(k, true));
    }
    // The null check comes first because current() dereferences base(), which is null once the
    // scene is unloaded.
    EXPECT_TRUE(app.StepUntil([&] { return !p.base() || p.current() != before; }, 5));
    return texts;
  }

  // Must stay declared before child, whose initialiser uses it.
  TestApp app;
  Child child{app};
};

INSTANTIATE_TEST_SUITE_P(FiveScenes, PreMathsTapSceneInApp, ::testing::ValuesIn(kTapScenes),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_P(PreMathsTapSceneInApp, ASetPlaysFromItsMenuSendsItsTextsIsRecordedOnceAndReturns) {
  const TapCase& c = GetParam();
  auto p = c.probe(app);
  child.OpenSetFromHome("PreMaths", c.level, c.setId);
  child.WaitForScene(c.scene);
  ASSERT_EQ(p->count(), 5);
  app.ClearSent();

  Strings expected;
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(p->current(), i);
    const Strings texts = PlayActivity(*p);
    expected.insert(expected.end(), texts.begin(), texts.end());
  }
  EXPECT_EQ(testing::PlayingTexts(app), expected);
  const Strings clips = app.playedClips();
  EXPECT_EQ(testing::CountOf(clips, "wrong"), 5);
  // One chime per activity, even where two or three right taps were needed to win it.
  EXPECT_EQ(testing::CountOf(clips, "activityWin"), 5);

  // After the fifth win the scene stays loaded for a while, so the results are read only once it
  // has gone.
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 10));
  EXPECT_EQ(app.progress().doneSetIds, std::vector<int>{c.setId});
  EXPECT_EQ(app.progress().levelCounters.Done(DoneOf(c.level)), 1);
  auto stored = SaveSystem::LoadPlayer(app.progress().PlayerFile());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->doneSetIds, std::vector<int32_t>{c.setId});
  EXPECT_TRUE(app.PanelOn("CategoryPreMathsPanel"));
  EXPECT_TRUE(app.navigation().MainCamera->activeSelf());
}

}  // namespace
}  // namespace lumora
