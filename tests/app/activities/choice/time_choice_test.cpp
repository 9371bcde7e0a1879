#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/activities/choice/time_scenes.h"
#include "app/store/save_system.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/support/child.h"
#include "tests/support/fixture_app.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::Child;
using testing::FixtureApp;
using testing::TestApp;
using Strings = std::vector<std::string>;

// What a test reads of the current record of a clock reading, whatever its record type.
struct RecordView {
  std::string instruction;
  std::string question;
  std::array<bool, 3> right{};
};

template <class T>
RecordView ReadCurrent(SingleAnswerChoice& scene) {
  auto& c = dynamic_cast<T&>(scene);
  const auto& a = c._activities[static_cast<std::size_t>(c.currentActivity)];
  RecordView v{a.instruction, "", {a.Answer(0), a.Answer(1), a.Answer(2)}};
  if constexpr (requires { a.question; }) v.question = a.question;
  return v;
}

// The running clock reading of a scene, read as a test needs it.
struct Clock {
  testing::TestEngine& app;
  std::string scene;
  RecordView (*read)(SingleAnswerChoice&);

  SingleAnswerChoice* get() {
    engine::Scene* s = app.scenes().Get(scene);
    return s ? s->FindFirst<SingleAnswerChoice>() : nullptr;
  }
  bool waiting() { return get() && get()->waiting(); }
  RecordView activity() { return read(*get()); }
  int option(bool right) {
    const RecordView v = activity();
    for (int k = 0; k < 3; ++k) {
      if (v.right[static_cast<std::size_t>(k)] == right) return k + 1;
    }
    return 0;
  }
  engine::GameObject* object(const std::string& name) { return app.Find(scene + ":" + name); }
  std::string spriteKey(const std::string& name) {
    auto* r = object(name)->Get<engine::SpriteRenderer>();
    return r->sprite ? r->sprite->key : "";
  }
  std::string Text(int k, bool right) const {
    return "_Playing:" + scene + "_Option" + std::to_string(k) + (right ? "Correct" : "Wrong");
  }
};

Strings PlayingTexts(const Strings& sent) {
  Strings out;
  std::copy_if(sent.begin(), sent.end(), std::back_inserter(out),
               [](const std::string& t) { return t.rfind("_Playing:", 0) == 0; });
  return out;
}

struct TimeCase {
  const char* scene;
  int setId;
  const char* level;
  int GameManager::*done;
  bool stays;  // the right clock stays on its slot with the question; otherwise it glides
  RecordView (*read)(SingleAnswerChoice&);
};

void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.scene << " set " << c.setId; }

const TimeCase kTimes[] = {
    {"Time1", 2410, "ReadingDigitalClock", &GameManager::tmReadingDigitalClockDone, false,
     ReadCurrent<Time1>},
    {"Time2", 2445, "ReadingAnalogClock", &GameManager::tmReadingAnalogClockDone, false,
     ReadCurrent<Time2>},
    {"Time5", 2466, "TimeAfterMinutes", &GameManager::tmTimeAfterMinutesDone, true,
     ReadCurrent<Time5>},
};

class TimeChoiceScene : public ::testing::TestWithParam<TimeCase> {
 protected:
  TestApp app;
  Child child{app};
};

INSTANTIATE_TEST_SUITE_P(ClockReadings, TimeChoiceScene, ::testing::ValuesIn(kTimes),
                         [](const auto& info) { return std::string(info.param.scene); });

// The same scenes played on the fixture host, for what the mechanic does on its own.
class TimeChoiceReplay : public ::testing::TestWithParam<TimeCase> {
 protected:
  FixtureApp app;
};

INSTANTIATE_TEST_SUITE_P(ClockReadings, TimeChoiceReplay, ::testing::ValuesIn(kTimes),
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
  EXPECT_EQ(app.gm().doneSetIds, std::vector<int>{c.setId});
  EXPECT_EQ(app.gm().*c.done, 1);
  auto stored = SaveSystem::LoadPlayer(app.gm().PlayerFile());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->doneSetIds, std::vector<int32_t>{c.setId});
  EXPECT_TRUE(app.PanelOn("CategoryTimePanel"));
}

// The texts one run sends, handed to the handlers of a second run as they arrive, win the
// second run's set; a duplicate right replay during a win starts nothing.
TEST_P(TimeChoiceReplay, ARunsTextsFedToTheHandlersOfASecondRunWinIt) {
  const TimeCase& c = GetParam();
  Strings texts;
  {
    FixtureApp first;
    Clock clock{first, c.scene, c.read};
    first.OpenSet(c.setId);
    for (int i = 0; i < 5; ++i) {
      ASSERT_TRUE(first.StepUntil([&] { return clock.waiting(); }));
      ASSERT_TRUE(
          first.Tap(c.scene + std::string(":Option") + std::to_string(clock.option(false))));
      ASSERT_TRUE(first.Tap(c.scene + std::string(":Option") + std::to_string(clock.option(true))));
    }
    ASSERT_TRUE(first.StepUntil([&] { return !first.SceneLoaded(c.scene); }, 12));
    texts = PlayingTexts(first.sent());
  }
  ASSERT_EQ(texts.size(), 10u);
  using Handler = void (SingleAnswerChoice::*)();
  const std::pair<const char*, Handler> handlers[] = {
      {"Option1Correct", &SingleAnswerChoice::Option1Correct},
      {"Option2Correct", &SingleAnswerChoice::Option2Correct},
      {"Option3Correct", &SingleAnswerChoice::Option3Correct},
      {"Option1Wrong", &SingleAnswerChoice::Option1Wrong},
      {"Option2Wrong", &SingleAnswerChoice::Option2Wrong},
      {"Option3Wrong", &SingleAnswerChoice::Option3Wrong},
  };
  Clock clock{app, c.scene, c.read};
  app.OpenSet(c.setId);
  app.ClearSent();
  const std::string prefix = "_Playing:" + std::string(c.scene) + "_";
  for (const std::string& text : texts) {
    const auto h = std::find_if(std::begin(handlers), std::end(handlers),
                                [&](const auto& p) { return prefix + p.first == text; });
    ASSERT_NE(h, std::end(handlers)) << text;
    ASSERT_TRUE(app.StepUntil([&] { return clock.waiting(); })) << text;
    (clock.get()->*h->second)();
    if (text.find("Correct") != std::string::npos) (clock.get()->*h->second)();  // a duplicate
    app.Frame();
  }
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 12));
  EXPECT_EQ(app.doneList(), std::vector<int>{c.setId});
  EXPECT_TRUE(PlayingTexts(app.sent()).empty());
  const Strings clips = app.playedClips();
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "activityWin"), 5);
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "wrong"), 5);
}

// A set ID outside the scene's range gives no activities: the show stops after its fade and
// shuffle, the loading display stays, nothing answers, and Back leaves.
TEST(TimeChoiceOutOfRange, AnUnknownSetIdKeepsTheLoadingDisplayAndBackLeaves) {
  FixtureApp app;
  app.host().setNumber = 2300;
  ASSERT_TRUE(app.LoadScene("Time5"));
  app.Step(2);
  auto* scene = app.scenes().Get("Time5")->FindFirst<Time5>();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->ActivityCount(), 0);
  EXPECT_TRUE(scene->loading->activeSelf());
  EXPECT_FALSE(scene->waiting());
  scene->Speaker();
  scene->Option1Correct();
  app.Step(0.5);
  EXPECT_TRUE(app.voice().texts().empty());
  scene->Back();
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded("Time5"); }, 3));
  EXPECT_TRUE(app.doneList().empty());
}

TEST(TimeChoiceLook, EachClockReadingMidAnswerAndAtItsWin) {
  for (const TimeCase& c : kTimes) {
    SCOPED_TRACE(c.scene);
    TestApp app;
    Clock clock{app, c.scene, c.read};
    app.OpenSet(c.setId);
    ASSERT_TRUE(app.StepUntil([&] { return clock.waiting(); }, 15));
    app.Step(0.5);
    ASSERT_TRUE(app.Tap(c.scene + std::string(":Option") + std::to_string(clock.option(false))));
    app.Step(0.1);
    EXPECT_TRUE(app.DrawFrame());
    ASSERT_TRUE(app.Tap(c.scene + std::string(":Option") + std::to_string(clock.option(true))));
    app.Step(1.6);
    EXPECT_TRUE(app.DrawFrame());
  }
}

}  // namespace
}  // namespace lumora
