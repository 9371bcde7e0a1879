#include "app/activities/bodyparts/body_parts_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/bodyparts/body_parts_play.h"
#include "tests/support/fixture_app.h"

namespace lumora {
namespace {

using testing::Body;
using testing::BodyCase;
using testing::Distance;
using testing::FixtureApp;
using testing::kCases;
using testing::PlayingTexts;
using testing::Strings;

class BodyPartsChoiceScene : public ::testing::TestWithParam<BodyCase> {
 protected:
  FixtureApp app;
};

INSTANTIATE_TEST_SUITE_P(BodyPartsChoices, BodyPartsChoiceScene, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.scene); });

using Handler = void (SingleAnswerChoice::*)();
struct NamedHandler {
  const char* action;
  Handler handler;
};
const NamedHandler kHandlers[] = {
    {"Option1Correct", &SingleAnswerChoice::Option1Correct},
    {"Option2Correct", &SingleAnswerChoice::Option2Correct},
    {"Option3Correct", &SingleAnswerChoice::Option3Correct},
    {"Option4Correct", &SingleAnswerChoice::Option4Correct},
    {"Option5Correct", &SingleAnswerChoice::Option5Correct},
    {"Option1Wrong", &SingleAnswerChoice::Option1Wrong},
    {"Option2Wrong", &SingleAnswerChoice::Option2Wrong},
    {"Option3Wrong", &SingleAnswerChoice::Option3Wrong},
    {"Option4Wrong", &SingleAnswerChoice::Option4Wrong},
    {"Option5Wrong", &SingleAnswerChoice::Option5Wrong},
};

// The texts one run sends, handed as they arrive to the handlers of a second run, win the
// second run's set. A duplicate right replay during each win and a replayed wrong answer while
// the win runs start nothing, so the activity count is never passed; the Speaker past the last
// activity says nothing.
TEST_P(BodyPartsChoiceScene, ARunsTextsFedToTheHandlersOfASecondRunWinIt) {
  const BodyCase& c = GetParam();
  Strings texts;
  {
    FixtureApp first;
    Body body{first, c};
    first.OpenSet(c.setId);
    for (int i = 0; i < 5; ++i) {
      ASSERT_TRUE(first.StepUntil([&] { return body.waiting(); }));
      ASSERT_TRUE(first.Tap(body.Option(body.wrong())));
      ASSERT_TRUE(first.Tap(body.Option(body.rights().front())));
    }
    ASSERT_TRUE(first.StepUntil([&] { return !first.SceneLoaded(c.scene); }, 12));
    texts = PlayingTexts(first.sent());
  }
  ASSERT_EQ(texts.size(), 10u);
  Body body{app, c};
  app.OpenSet(c.setId);
  app.ClearSent();
  const std::string prefix = "_Playing:" + std::string(c.scene) + "_";
  auto handler = [&](const std::string& action) {
    const auto* h = std::find_if(std::begin(kHandlers), std::end(kHandlers),
                                 [&](const NamedHandler& n) { return n.action == action; });
    return h == std::end(kHandlers) ? nullptr : h->handler;
  };
  for (const std::string& text : texts) {
    ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
    const Handler h = handler(text.substr(prefix.size()));
    ASSERT_NE(h, nullptr) << text;
    ASSERT_TRUE(app.StepUntil([&] { return body.waiting(); })) << text;
    SingleAnswerChoice* scene = body.get();
    (scene->*h)();
    if (text.find("Correct") != std::string::npos) {
      (scene->*h)();  // both devices tapped
      (scene->*handler("Option1Wrong"))();
      app.Frame();
      EXPECT_FALSE(scene->waiting());
    }
    app.Frame();
  }
  SingleAnswerChoice* scene = body.get();
  ASSERT_TRUE(app.StepUntil([&] { return scene->currentActivity == scene->ActivityCount(); }, 6));
  const std::size_t said = app.voice().texts().size();
  scene->Speaker();
  app.Frame();
  EXPECT_EQ(app.voice().texts().size(), said);
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 12));
  EXPECT_EQ(app.doneList(), std::vector<int>{c.setId});
  EXPECT_TRUE(PlayingTexts(app.sent()).empty());
  const Strings clips = app.playedClips();
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "activityWin"), 5);
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "wrong"), 5);
}

// A set ID outside the scene's range gives no activities: the show stops after its fade and
// shuffle, the loading display stays, nothing answers, and Back leaves.
TEST_P(BodyPartsChoiceScene, AnUnknownSetIdKeepsTheLoadingDisplayAndBackLeaves) {
  const BodyCase& c = GetParam();
  app.host().setNumber = 1799;
  ASSERT_TRUE(app.LoadScene(c.scene));
  app.Step(2);
  Body body{app, c};
  SingleAnswerChoice* scene = body.get();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->ActivityCount(), 0);
  EXPECT_TRUE(scene->loading->activeSelf());
  EXPECT_FALSE(scene->waiting());
  scene->Speaker();
  scene->Option1Correct();
  app.Step(0.5);
  EXPECT_TRUE(app.voice().texts().empty());
  EXPECT_EQ(scene->currentActivity, 0);
  scene->Back();
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 3));
  EXPECT_TRUE(app.doneList().empty());
}

void ExpectColor(engine::Color got, engine::Color want) {
  EXPECT_NEAR(got.r, want.r, 1e-4);
  EXPECT_NEAR(got.g, want.g, 1e-4);
  EXPECT_NEAR(got.b, want.b, 1e-4);
  EXPECT_NEAR(got.a, want.a, 1e-4);
}

// The one-colour parts end opaque in their activity's tint, whatever alpha the tint gives.
TEST(BodyPartsTint, TheTintedPartsEndOpaqueInTheActivitysColour) {
  FixtureApp app;
  Body body{app, kCases[2]};
  app.OpenSet(1843);
  ASSERT_TRUE(app.StepUntil([&] { return body.waiting(); }));
  auto& scene = dynamic_cast<BodyParts9&>(*body.get());
  app.Step(0.6);
  for (int k = 1; k <= 3; ++k) {
    ExpectColor(body.renderer("Option" + std::to_string(k))->color,
                scene._activities[0].optionColor);
  }
  engine::Color clear = scene._activities[1].optionColor;
  clear.a = 0;
  scene._activities[1].optionColor = clear;
  scene.Option1Correct();
  ASSERT_TRUE(app.StepUntil([&] { return body.waiting(); }));
  app.Step(0.6);
  for (int k = 1; k <= 3; ++k) {
    ExpectColor(body.renderer("Option" + std::to_string(k))->color, {clear.r, clear.g, clear.b, 1});
  }
}

// A picture that does not load leaves the option's last picture, unfaded, and a right-tile
// picture that does not load leaves the last one; the activity still plays and is won.
TEST(BodyPartsLoads, AFailedPictureOrRightTileLeavesThePreviousOneAndPlayGoesOn) {
  FixtureApp app;
  Body body{app, kCases[1]};
  app.OpenSet(1814);
  ASSERT_TRUE(app.StepUntil([&] { return body.waiting(); }));
  auto& scene = dynamic_cast<BodyParts4&>(*body.get());
  const std::string before = body.spriteKey("Option1");
  scene._activities[1].option1 = "no_such_picture";
  scene.bgCorrect = "no_such_tile";
  ASSERT_TRUE(app.Tap(body.Option(body.rights().front())));
  ASSERT_TRUE(app.StepUntil([&] { return body.waiting(); }));
  EXPECT_EQ(body.spriteKey("Option1"), before);
  app.Step(0.6);
  EXPECT_LT(body.alpha("Option1"), 0.05f);
  EXPECT_GT(body.alpha("Option2"), 0.99f);
  const int right = body.rights().front();
  ASSERT_TRUE(app.Tap(body.Option(right)));
  EXPECT_EQ(body.spriteKey("Option" + std::to_string(right) + "Bg"), "bgCorrect");
  ASSERT_TRUE(app.StepUntil([&] { return scene.currentActivity == 2; }, 5));
}

// A right option that leaves the screen after its focus is stopped once the next display
// places it, so it takes taps on its place and never ends at its far place.
TEST(BodyPartsMoveOut, TheNextDisplayKeepsARightOptionOnItsPlace) {
  FixtureApp app;
  Body body{app, kCases[4]};
  app.OpenSet(1853);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("activity " + std::to_string(i));
    ASSERT_TRUE(app.StepUntil([&] { return body.waiting(); }));
    const int right = body.rights().front();
    ASSERT_TRUE(app.Tap(body.Option(right)));
    ASSERT_TRUE(app.StepUntil([&] { return body.waiting(); }));
    app.Step(0.5);  // well past the end of the far move
    const engine::Vec3 slot = body.get()->optionPos[static_cast<std::size_t>(right - 1)];
    EXPECT_LT(Distance(body.option(right)->transform().position(), slot), 1e-3);
  }
}

}  // namespace
}  // namespace lumora
