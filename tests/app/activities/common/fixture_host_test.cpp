/*
 * Checks that the fixture host can stand in for the app's own controller. One test loads both and
 * compares animation frames, alphabets and letter frames by sprite key; the other plays a scene on
 * the host and reads back what it recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/activities/choice/identify_scenes.h"
#include "app/core/media_speech.h"
#include "tests/support/fixture_app.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

// A null list gives no keys and a null frame gives an empty one, so positions still line up when
// two lists are compared.
std::vector<std::string> Keys(const std::vector<engine::SpritePtr>* frames) {
  std::vector<std::string> keys;
  if (frames) {
    for (const auto& f : *frames) keys.push_back(f ? f->key : "");
  }
  return keys;
}

// Scenes played on the fixture host must see the frames they would see in the app.
TEST(FixtureHost, GivesTheFramesTheAppsControllerGives) {
  testing::TestApp app;
  ASSERT_TRUE(app.StepUntil(
      [&] { return app.media().downloadedAnimations && app.media().alphabetsAnimLoaded; }, 120));
  testing::FixtureApp fixture;
  // Both sides must finish loading before the comparison; each gets up to 120 s of stepped time.
  ASSERT_TRUE(fixture.StepUntil(
      [&] { return fixture.host().downloadedAnimations && fixture.host().alphabetsAnimLoaded; },
      120));
  for (const char* name :
       {"penguinWave", "cardFlip", "clickOption", "dragObject", "lineDraw", "gorillaIdle"}) {
    // Asserted first because Keys turns a missing animation into an empty list, and two missing
    // ones would compare equal.
    ASSERT_TRUE(fixture.host().Animation(name)) << name;
    EXPECT_EQ(Keys(fixture.host().Animation(name)), Keys(app.media().Animation(name))) << name;
  }
  EXPECT_FALSE(fixture.host().Animation("noSuchAnimation"));
  EXPECT_EQ(fixture.host().Alphabets(), app.media().Alphabets());
  for (const char* letter : {"a", "M", "z"}) {
    for (int frame : {0, 12, 24}) {
      ASSERT_TRUE(fixture.host().LetterFrame(letter, frame));
      EXPECT_EQ(fixture.host().LetterFrame(letter, frame)->key,
                app.media().LetterFrame(letter, frame)->key);
    }
  }
  // Frames count from 0, so 24 above is the last one and 25 is just past the end.
  EXPECT_FALSE(fixture.host().LetterFrame("a", 25));
}

// A set won on the host joins the done list once, its feedback is played as the app plays
// it, and the scene's finish unloads it.
TEST(FixtureHost, RecordsWhatASceneAsksAndUnloadsItOnItsFinish) {
  testing::FixtureApp app;
  ASSERT_TRUE(app.OpenAndWait(1201));
  EXPECT_EQ(app.openScene(), "IdentifyAnimals1");
  EXPECT_EQ(app.setNumber(), 1201);
  EXPECT_EQ(app.host().camerasDeactivated, 1);
  EXPECT_EQ(app.voice().texts().size(), 1u);
  auto* scene = app.scenes().Get("IdentifyAnimals1")->FindFirst<IdentifyAnimals1>();
  scene->Option1Wrong();
  EXPECT_EQ(app.timesPlayed("wrong"), 1);
  app.host().SetDone(1201);
  app.host().SetDone(1201);
  EXPECT_EQ(app.doneList(), std::vector<int>{1201});
  app.host().FinishActivitySet("IdentifyAnimals1");
  // The finish is requested above, and a frame is run before the scene is expected to be gone.
  app.Frame();
  EXPECT_EQ(app.host().finished, std::vector<std::string>{"IdentifyAnimals1"});
  EXPECT_EQ(app.openScene(), "");
  EXPECT_FALSE(app.OpenSet(99999));
}

}  // namespace
}  // namespace lumora
