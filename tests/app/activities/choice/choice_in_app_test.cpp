// The choice family in the whole app: a set opened from its menu, or as its level's first,
// played to the way back, with the level counters, the stored file and the finish panel's
// level flow that only the app has.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/activities/choice/identify_scenes.h"
#include "app/activities/choice/time_scenes.h"
#include "app/activities/choice/yes_no_scenes.h"
#include "app/core/panel_navigation.h"
#include "app/core/play_session.h"
#include "app/core/progress.h"
#include "app/store/save_system.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/choice/choice_play.h"
#include "tests/app/activities/choice/time_play.h"
#include "tests/support/child.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::Child;
using testing::ChoicePlay;
using testing::ChoiceProbe;
using testing::Clock;
using testing::kTimes;
using testing::MakeProbe;
using testing::TestApp;
using testing::TimeCase;
using Strings = std::vector<std::string>;
constexpr auto PlayingTexts = &Clock::PlayingTexts;
constexpr engine::Color kBlue{0.0f, 0.4901961f, 1.0f, 1.0f};

// --- Identify level 1: a single set back to its menu, leaving once, the level's finish panel.

using IdentifyPlayInApp = testing::IdentifyPlayOn<TestApp>;

TEST_F(IdentifyPlayInApp, ASingleSetPlaysThroughIsRecordedOnceAndReturnsToItsMenu) {
  app.OpenSet(1201);
  WaitForAnswer();
  EXPECT_FALSE(app.PanelOn("CategoryIdentifyNounsPanel"));
  EXPECT_FALSE(app.navigation().MainCamera->activeSelf());
  ASSERT_EQ(Scene()->_activities.size(), 5u);
  EXPECT_EQ(app.voice().texts(), Strings{Scene()->_activities[0].instruction});
  app.ClearSent();

  const int right = RightOption();
  const int wrong = right == 1 ? 2 : 1;
  Tap(wrong);
  Tap(right);
  EXPECT_EQ(app.sent(),
            (Strings{"_Playing:IdentifyAnimals1_Option" + std::to_string(wrong) + "Wrong",
                     "_Playing:IdentifyAnimals1_Option" + std::to_string(right) + "Correct"}));
  EXPECT_NE(std::find(app.playedClips().begin(), app.playedClips().end(), "wrong"),
            app.playedClips().end());
  app.StepUntil([this] { return Waiting(); });
  EXPECT_EQ(Scene()->indexCounter[0]->Get<engine::SpriteRenderer>()->color, kBlue);

  const double lastTap = PlayToTheEnd();
  const Strings played = app.playedClips();
  Strings praise;
  for (const auto& c : played) {
    if (c == "nice6" || c == "good1" || c == "wellDone4" || c == "wow1" || c == "amazing2" ||
        c == "excellent4") {
      praise.push_back(c);
    }
  }
  EXPECT_EQ(praise, (Strings{"nice6", "good1", "wellDone4", "wow1", "amazing2"}));

  // The win: 2.25 s of the activity's win, then SetWin; the scene unloads 3.5 s after that.
  const double setWinStart = lastTap + 2.25;
  app.Step(setWinStart + 1.0 - app.now());
  EXPECT_TRUE(Scene()->celebrationAnim->activeSelf());
  EXPECT_NE(std::find(app.playedClips().begin(), app.playedClips().end(), "victory"),
            app.playedClips().end());
  app.Step(setWinStart + 3.4 - app.now());
  EXPECT_TRUE(app.SceneLoaded("IdentifyAnimals1"));
  EXPECT_EQ(app.progress().doneSetIds, std::vector<int>{1201});
  EXPECT_EQ(app.progress().levelCounters.Done("inAnimals"), 1);
  auto stored = SaveSystem::LoadPlayer(app.progress().PlayerFile());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->doneSetIds, std::vector<int32_t>{1201});
  app.Step(0.2);
  EXPECT_FALSE(app.SceneLoaded("IdentifyAnimals1"));
  EXPECT_TRUE(app.PanelOn("CategoryIdentifyNounsPanel"));
  EXPECT_TRUE(app.navigation().MainCamera->activeSelf());
  EXPECT_TRUE(app.navigation().eventSystem->activeSelf());
}

TEST_F(IdentifyPlayInApp, BackWhileLeavingLeavesOnce) {
  app.navigation().SplashScreenFinished();
  app.navigation().CloseHomePanel();
  app.progress().parentAssignedSetIds = {1201, 1202};
  app.progress().assignedTimeIndex = 0;
  app.play().OpenDailyExercises();
  WaitForAnswer();
  app.ClearSent();
  Scene()->Back();
  app.Step(0.2);
  Scene()->Back();
  app.PressBack();
  app.Step(1.0);
  EXPECT_FALSE(app.SceneLoaded("IdentifyAnimals1"));
  EXPECT_EQ(std::count(app.sent().begin(), app.sent().end(), "_State:OpenedLibrary"), 1);
}

TEST_F(IdentifyPlayInApp, LevelPlayShowsTheFinishPanelWithNextReplayAndHome) {
  Child child(app);
  child.ReachHome();
  child.OpenCategory("IdentifyNouns");
  child.PlayLevel("Animals");
  const double lastTap = PlayToTheEnd();
  const double setWinStart = lastTap + 2.25;
  app.Step(setWinStart + 2.1 - app.now());
  ASSERT_TRUE(Scene()->finishPanel->activeSelf());
  EXPECT_EQ(app.progress().doneSetIds, std::vector<int>{1201});  // recorded before the panel shows

  // Replay: the dots go grey and activity 0 comes back.
  Scene()->Replay();
  WaitForAnswer();
  EXPECT_EQ(Scene()->currentActivity, 0);
  app.Step(0.5);
  EXPECT_FALSE(Scene()->finishPanel->activeSelf());
  EXPECT_NE(Scene()->indexCounter[0]->Get<engine::SpriteRenderer>()->color, kBlue);

  // Won again, then Next: the scene unloads 1.5 s after the press and the next set opens.
  const double again = PlayToTheEnd();
  app.Step(again + 2.25 + 2.1 - app.now());
  ASSERT_TRUE(Scene()->finishPanel->activeSelf());
  Scene()->Next();
  const double pressed = app.now();
  app.Step(1.4);
  EXPECT_EQ(app.play().setNumber, 1201);
  app.StepUntil([&] { return app.play().setNumber == 1202; }, 1.0);
  EXPECT_NEAR(app.now() - pressed, 1.5, 0.05);
  WaitForAnswer();

  // Home: back to the category menu 0.5 s after the press.
  PlayToTheEnd();
  app.StepUntil([this] { return Scene() && Scene()->finishPanel->activeSelf(); });
  Scene()->Home();
  app.Step(0.45);
  EXPECT_FALSE(app.PanelOn("CategoryIdentifyNounsPanel"));
  app.Step(0.1);
  EXPECT_TRUE(app.PanelOn("CategoryIdentifyNounsPanel"));
  EXPECT_FALSE(app.play().libraryMode);
  EXPECT_EQ(app.progress().doneSetIds, (std::vector<int>{1201, 1202}));
}

// --- The picture-choice families: a set of every scene back to its menu.

// One scene of the picture-choice families: a set of it to play, its category menu and the
// done counter of its level.
struct SceneCase {
  const char* scene;
  int setId;
  const char* category;
  const char* done;  // the prefix of the level's done counter
  std::function<std::unique_ptr<ChoiceProbe>(TestApp&)> probe;
};

void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.scene << " set " << c.setId; }

// A set from the middle or the end of each range, so that every scene's set lists are read.
const SceneCase kScenes[] = {
    {"IdentifyAnimals2", 1233, "identifynouns", "inAnimals", MakeProbe<IdentifyAnimals2>},
    {"IdentifyFruitsVegetables2", 1300, "identifynouns", "inFruitsVegetables",
     MakeProbe<IdentifyFruitsVegetables2>},
    {"IdentifyVehicles2", 1336, "identifynouns", "inVehicles", MakeProbe<IdentifyVehicles2>},
    {"IdentifyFood2", 1390, "identifynouns", "inFood", MakeProbe<IdentifyFood2>},
    {"IdentifyToys2", 1440, "identifynouns", "inToys", MakeProbe<IdentifyToys2>},
    {"IdentifyAnimals3", 1260, "identifynouns", "inAnimals", MakeProbe<IdentifyAnimals3>},
    {"IdentifyFruitsVegetables3", 1301, "identifynouns", "inFruitsVegetables",
     MakeProbe<IdentifyFruitsVegetables3>},
    {"IdentifyVehicles3", 1358, "identifynouns", "inVehicles", MakeProbe<IdentifyVehicles3>},
    {"IdentifyFood3", 1410, "identifynouns", "inFood", MakeProbe<IdentifyFood3>},
    {"IdentifyToys3", 1447, "identifynouns", "inToys", MakeProbe<IdentifyToys3>},
    {"YesNo1", 2701, "yesno", "ynYesNo1", MakeProbe<YesNo1>},
    {"YesNo2", 2750, "yesno", "ynYesNo2", MakeProbe<YesNo2>},
    {"YesNo3", 2760, "yesno", "ynYesNo3", MakeProbe<YesNo3>},
    {"YesNo4", 2794, "yesno", "ynYesNo4", MakeProbe<YesNo4>},
};

class PictureChoiceScene : public ::testing::TestWithParam<SceneCase> {
 protected:
  TestApp app;
  ChoicePlay play{app};
};

INSTANTIATE_TEST_SUITE_P(FourteenScenes, PictureChoiceScene, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_P(PictureChoiceScene, ASetPlaysThroughWithWrongTapsIsRecordedAndReturnsToItsMenu) {
  const SceneCase& c = GetParam();
  auto probe = c.probe(app);
  play.OpenSingle(*probe, c.setId);
  play.WaitForAnswer();
  EXPECT_FALSE(app.PanelOn(ChoicePlay::MenuOf(c.category)));
  EXPECT_FALSE(app.navigation().MainCamera->activeSelf());
  ASSERT_EQ(probe->activityCount(), 5);
  EXPECT_EQ(app.voice().texts(), Strings{probe->instruction(0)});
  app.ClearSent();

  Strings expected;
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(probe->currentActivity(), i) << ::testing::PrintToString(app.sent());
    const Strings texts = play.PlayActivity(/*withWrongTap=*/true);
    expected.insert(expected.end(), texts.begin(), texts.end());
  }
  EXPECT_EQ(app.sent(), expected);
  const Strings clips = app.playedClips();
  EXPECT_EQ(testing::Count(clips, "wrong"), 5);
  EXPECT_EQ(testing::Count(clips, "activityWin"), 5);

  // The set is recorded once, counted for its level and stored; then the menu comes back.
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 10));
  EXPECT_EQ(app.progress().doneSetIds, std::vector<int>{c.setId});
  EXPECT_EQ(app.progress().levelCounters.Done(c.done), 1);
  auto stored = SaveSystem::LoadPlayer(app.progress().PlayerFile());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->doneSetIds, std::vector<int32_t>{c.setId});
  EXPECT_TRUE(app.PanelOn(ChoicePlay::MenuOf(c.category)));
  EXPECT_TRUE(app.navigation().MainCamera->activeSelf());
  EXPECT_TRUE(app.navigation().eventSystem->activeSelf());
  for (std::size_t i = expected.size(); i < app.sent().size(); ++i) {
    EXPECT_EQ(app.sent()[i].rfind("_State:", 0), 0u) << app.sent()[i];  // only the shell's
  }
}

// --- The clock readings, opened from the time menu by pointer.

// The prefix of the done counter of a row of the time menu.
const char* DoneOf(const std::string& level) {
  static const std::map<std::string, const char*> kDone = {
      {"ReadingDigitalClock", "tmReadingDigitalClock"},
      {"ReadingAnalogClock", "tmReadingAnalogClock"},
      {"TimeAfterMinutes", "tmTimeAfterMinutes"},
  };
  return kDone.at(level);
}

class TimeChoiceScene : public ::testing::TestWithParam<TimeCase> {
 protected:
  TestApp app;
  Child child{app};
};

INSTANTIATE_TEST_SUITE_P(ClockReadings, TimeChoiceScene, ::testing::ValuesIn(kTimes),
                         [](const auto& info) { return std::string(info.param.scene); });

// From the time menu a child opens one set, taps a wrong clock and then the right one in every
// activity, and comes back to the menu with the set recorded once.
TEST_P(TimeChoiceScene, ASetPlaysFromTheMenuWithWrongAndRightTapsAndIsRecordedOnce) {
  const TimeCase& c = GetParam();
  Clock clock{app, c.scene, c.read};
  child.OpenSetFromHome("Time", c.level, c.setId);
  Strings expected;
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE("activity " + std::to_string(i));
    child.WaitForScene(c.scene);
    SingleAnswerChoice* scene = clock.get();
    ASSERT_EQ(scene->currentActivity, i);
    // The instruction under the clocks too, and no picture behind any clock.
    ASSERT_TRUE(scene->questionText);
    EXPECT_TRUE(scene->questionText->gameObject().activeSelf());
    EXPECT_EQ(scene->questionText->text, clock.activity().instruction);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(clock.spriteKey("Option" + std::to_string(k) + "Bg"), "");
    }
    if (c.stays) {
      EXPECT_EQ(clock.spriteKey("Question"), clock.activity().question);
    }

    const int wrong = clock.option(false), right = clock.option(true);
    ASSERT_TRUE(child.Tap(c.scene + std::string(":Option") + std::to_string(wrong)));
    expected.push_back(clock.Text(wrong, false));
    engine::GameObject* picture = clock.object("Option" + std::to_string(right));
    const engine::Vec3 slot = picture->transform().position();
    ASSERT_TRUE(child.Tap(c.scene + std::string(":Option") + std::to_string(right)));
    expected.push_back(clock.Text(right, true));
    EXPECT_EQ(clock.spriteKey("Option" + std::to_string(right) + "Bg"), "bgCorrect");
    app.Step(2.0);  // into the win's focus
    EXPECT_FALSE(scene->questionText->gameObject().activeSelf());
    const float alpha = picture->Get<engine::SpriteRenderer>()->color.a;
    if (c.stays) {
      EXPECT_NEAR(picture->transform().position().x, slot.x, 1e-4);
      EXPECT_GT(alpha, 0.99f);
      EXPECT_GT(clock.object("Question")->Get<engine::SpriteRenderer>()->color.a, 0.99f);
    } else {
      EXPECT_NEAR(picture->transform().position().x, 0, 1e-3);  // at the focus, fading
      EXPECT_LT(alpha, 1.0f);
    }
  }
  EXPECT_EQ(PlayingTexts(app.sent()), expected);
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 10));
  EXPECT_EQ(app.progress().doneSetIds, std::vector<int>{c.setId});
  EXPECT_EQ(app.progress().levelCounters.Done(DoneOf(c.level)), 1);
  auto stored = SaveSystem::LoadPlayer(app.progress().PlayerFile());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->doneSetIds, std::vector<int32_t>{c.setId});
  EXPECT_TRUE(app.PanelOn("CategoryTimePanel"));
}

}  // namespace
}  // namespace lumora
