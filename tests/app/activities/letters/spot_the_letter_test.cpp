#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/activities/letters/alphabets_basic_set1_to52.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/letters/spot_the_letter_play.h"
#include "tests/support/child.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using Scene = AlphabetsBasicSet1To52;
using Strings = std::vector<std::string>;
using testing::Heard;
constexpr engine::Color kDotDone{0.0f, 0.4901961f, 1.0f, 1.0f};
const Strings kFeedback{"wrong", "activityWin", "a_pronunciation", "wellDone4", "amazing2"};

class SpotTheLetter : public ::testing::Test {
 protected:
  explicit SpotTheLetter(engine::ScreenSize size = {1920, 1080}) : app(size) {}

  Scene* c() { return play.c(); }
  engine::Vec3 Where(engine::GameObject* go) { return go->transform().position(); }
  const engine::SpritePtr& SpriteOf(engine::GameObject* go) {
    return go->Get<engine::SpriteRenderer>()->sprite;
  }
  bool ColliderOn(engine::GameObject* go) { return go->Get<engine::BoxCollider2D>()->enabled(); }
  void Open(const std::string& level, int setId) {
    child.OpenSetFromHome("Alphabets", level, setId);
    play.WaitFor(0);
    play.WaitForClips();
  }

  testing::TestApp app;
  testing::Child child{app};
  testing::SpotPlay play{app, child};
};

TEST_F(SpotTheLetter, ASmallLetterSetPlaysThroughWithItsSoundsAndReturnsToItsMenu) {
  Open("SpotAlphabetLowercase", 1);
  ASSERT_EQ(c()->_activities.size(), 5u);

  // Tap the letter: a tap beside it gives no feedback at all.
  play.TapWorld({-7.5f, 3.0f, 0});
  app.Step(0.3);
  EXPECT_TRUE(Heard(app.playedClips(), kFeedback).empty());
  EXPECT_EQ(c()->currentActivity, 0);
  app.Step(0.6);
  EXPECT_TRUE(app.DrawFrame());
  play.AnswerRight();
  play.WaitFor(1);
  app.Step(0.6);
  EXPECT_TRUE(app.DrawFrame());

  // Choose between two: a wrong letter shakes and sounds, the activity stays open.
  ASSERT_TRUE(play.Tap("Act2Section/Act2Option"));
  app.Step(0.1);
  EXPECT_EQ(c()->currentActivity, 1);
  EXPECT_TRUE(c()->waiting());
  play.AnswerRight();
  play.WaitFor(2);

  // Drag the bubble: a wrong bubble on the picture, the right one on another bubble, the
  // right one let go over nothing (silently back), then a tap on the picture, which holds
  // nothing and so is wrong, and at last the right drop.
  engine::GameObject* answer = c()->act3bubbles[0];
  const engine::Vec3 rest = Where(answer);
  ASSERT_TRUE(play.Drag("Act3Section/Act3Option1Bg", "Act3Section/Act3Question"));
  ASSERT_TRUE(play.Drag("Act3Section/Act3AnswerBg", "Act3Section/Act3Option2Bg"));
  EXPECT_EQ(Where(answer), rest);
  EXPECT_TRUE(ColliderOn(answer));
  const auto wrongsBefore = Heard(app.playedClips(), {"wrong"}).size();
  ASSERT_TRUE(play.DragTo("Act3Section/Act3AnswerBg", {0.0f, 3.6f, 0}));
  EXPECT_EQ(Heard(app.playedClips(), {"wrong"}).size(), wrongsBefore);
  EXPECT_EQ(Where(answer), rest);
  ASSERT_TRUE(play.Tap("Act3Section/Act3Question"));
  app.Step(0.3);
  EXPECT_EQ(c()->currentActivity, 2);
  EXPECT_TRUE(c()->waiting()) << "a tap after a put-back was taken for a drop";
  // The right drop, with a look at the bubble held over the picture.
  const auto from = app.ScreenPointOf(*answer);
  const auto to = app.ScreenPointOf(*c()->act3question);
  ASSERT_TRUE(from && to);
  app.PointerDown(*from);
  app.Frame();
  for (int i = 1; i <= 6; ++i) {
    app.PointerMove(*from + (*to - *from) * (static_cast<float>(i) / 6.0f));
    app.Frame();
  }
  EXPECT_FALSE(ColliderOn(answer));  // held: the release finds what lies beneath
  EXPECT_TRUE(app.DrawFrame());
  app.PointerUp(*to);
  app.Frame();
  app.Step(0.1);
  EXPECT_FALSE(answer->activeSelf());
  ASSERT_TRUE(SpriteOf(c()->act3question));
  EXPECT_EQ(SpriteOf(c()->act3question)->key, "al_word_apple");
  play.WaitFor(3);

  // Choose among three, then find them all.
  app.Step(0.6);
  EXPECT_TRUE(app.DrawFrame());
  ASSERT_TRUE(play.Tap("Act4Section/Act4Option1"));
  play.AnswerRight();
  play.WaitFor(4);
  app.Step(0.6);
  EXPECT_TRUE(app.DrawFrame());
  const std::vector<int> others = play.Tiles(false);
  ASSERT_FALSE(others.empty());
  ASSERT_TRUE(play.Tap(testing::SpotPlay::Tile(others[0])));
  play.AnswerRight();
  app.Step(0.6);
  EXPECT_TRUE(app.DrawFrame());
  ASSERT_TRUE(app.StepUntil([&] { return c()->currentActivity == 5; }, 5));

  EXPECT_EQ(app.voice().texts(),
            (Strings{"Tap the letter a", "Find the letter a", "Drag the letter a to the apple.",
                     "Which one is the letter a", "Tap every letter a"}));
  EXPECT_EQ(Heard(app.playedClips(), kFeedback),
            (Strings{"activityWin", "a_pronunciation",                  // tap
                     "wrong", "activityWin", "a_pronunciation",         // two
                     "wrong", "wrong", "wrong", "activityWin", "wellDone4",  // drag
                     "wrong", "activityWin", "a_pronunciation",         // three
                     "wrong", "activityWin", "amazing2"}));             // find
  for (auto* dot : c()->indexCounter) {
    EXPECT_EQ(dot->Get<engine::SpriteRenderer>()->color, kDotDone);
  }
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(Scene::kSceneName); }, 6));
  EXPECT_EQ(app.gm().doneSetIds, std::vector<int>{1});
  EXPECT_TRUE(app.PanelOn("CategoryAlphabetsPanel"));
}

TEST_F(SpotTheLetter, ACapitalSetSoundsItsSmallLetterAndTheFinishPanelReplaysAndGoesOn) {
  child.ReachHome();
  child.OpenCategory("Alphabets");
  child.PlayLevel("SpotAlphabetUppercase");
  play.WaitFor(0);
  play.WaitForClips();
  EXPECT_EQ(app.gm().setNumber, 27);
  EXPECT_EQ(SpriteOf(c()->act1answer)->key, "A_white");
  play.PlayToTheEnd();
  const auto finished = [&] { return c() && c()->finishPanel->activeSelf(); };
  ASSERT_TRUE(app.StepUntil(finished, 6));
  // "A" is heard as its small letter after each tap activity; the drag and the tiles have
  // their praise.
  EXPECT_EQ(Heard(app.playedClips(), kFeedback),
            (Strings{"activityWin", "a_pronunciation", "activityWin", "a_pronunciation",
                     "activityWin", "wellDone4", "activityWin", "a_pronunciation",
                     "activityWin", "amazing2"}));
  EXPECT_EQ(app.voice().texts().front(), "Tap the letter A");
  EXPECT_EQ(app.gm().doneSetIds, std::vector<int>{27});

  ASSERT_TRUE(child.Tap(play.At("Frame/FinishPanel/Card/Replay")));
  play.WaitFor(0);
  ASSERT_TRUE(app.StepUntil([&] { return !c()->finishPanel->activeSelf(); }, 2));
  for (auto* dot : c()->indexCounter) {
    EXPECT_NE(dot->Get<engine::SpriteRenderer>()->color, kDotDone);
  }
  play.PlayToTheEnd();
  ASSERT_TRUE(app.StepUntil(finished, 6));
  ASSERT_TRUE(child.Tap(play.At("Frame/FinishPanel/Card/Next")));
  ASSERT_TRUE(app.StepUntil([&] { return app.gm().setNumber == 28; }, 3));
  play.WaitFor(0);
  EXPECT_EQ(SpriteOf(c()->act1answer)->key, "B_white");
  EXPECT_EQ(app.gm().doneSetIds, std::vector<int>{27});
}

TEST_F(SpotTheLetter, TilesFoundInARunLeftEarlyMustAllBeFoundAgain) {
  Open("SpotAlphabetLowercase", 2);
  play.PlayUpTo(4);
  const std::vector<int> right = play.Tiles(true);
  ASSERT_GE(right.size(), 2u);
  ASSERT_TRUE(play.Tap(testing::SpotPlay::Tile(right[0])));
  EXPECT_TRUE(Scene::correct5p[static_cast<std::size_t>(right[0])]);
  ASSERT_TRUE(child.Tap(play.At("Frame/ButtonBack")));
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(Scene::kSceneName); }, 3));

  child.OpenSet("SpotAlphabetLowercase", 2);
  play.WaitFor(0);
  play.PlayUpTo(4);
  for (int k = 0; k < Scene::kTiles; ++k) {
    EXPECT_EQ(Scene::correct5p[static_cast<std::size_t>(k)], !c()->_activities[4].act5quesAns[
                                                                 static_cast<std::size_t>(k)])
        << "tile " << k + 1;
  }
  for (std::size_t i = 0; i + 1 < right.size(); ++i) {
    ASSERT_TRUE(play.Tap(testing::SpotPlay::Tile(right[i])));
  }
  app.Step(0.5);
  EXPECT_EQ(c()->currentActivity, 4);
  EXPECT_TRUE(c()->waiting());
  ASSERT_TRUE(play.Tap(testing::SpotPlay::Tile(right.back())));
  ASSERT_TRUE(app.StepUntil([&] { return !c() || c()->currentActivity == 5; }, 5));
}

TEST_F(SpotTheLetter, APictureThatFailsToLoadLeavesTheActivityPlayable) {
  Open("SpotAlphabetLowercase", 3);
  c()->_activities[1].act2option = "no_such_picture";
  c()->_activities[2].act3optionImage = "no_such_bubble";
  play.AnswerRight();
  play.WaitFor(1);
  EXPECT_TRUE(ColliderOn(c()->act2option));
  ASSERT_TRUE(play.Tap("Act2Section/Act2Answer"));
  play.WaitFor(2);
  // No bubble picture: the bubbles still stand under their letters and the drag still wins.
  for (std::size_t k = 0; k < 4; ++k) {
    const engine::Vec3 bubble = Where(c()->act3bubbles[k]);
    const engine::Vec3 letter = Where(c()->act3letters[k]);
    EXPECT_FLOAT_EQ(bubble.x, letter.x);
    EXPECT_FLOAT_EQ(bubble.y, letter.y);
  }
  play.AnswerRight();
  play.WaitFor(3);
}

TEST_F(SpotTheLetter, NothingIsReadOnceTheLastActivityIsWon) {
  Open("SpotAlphabetLowercase", 4);
  play.PlayToTheEnd();
  const auto spoken = app.voice().texts().size();
  c()->Speaker();
  play.TapWorld({0, -0.6f, 0});
  app.Step(0.1);
  EXPECT_EQ(app.voice().texts().size(), spoken);
  EXPECT_EQ(c()->currentActivity, 5);
}

// On a screen that is not 16:9 every place is scaled, and each tile or background moves with
// its letter to the letter's scaled place.
class SpotTheLetterOnAFourByThreeScreen : public SpotTheLetter {
 protected:
  SpotTheLetterOnAFourByThreeScreen() : SpotTheLetter({1440, 1080}) {}
};

TEST_F(SpotTheLetterOnAFourByThreeScreen, BackgroundsStayUnderTheirScaledLetters) {
  Open("SpotAlphabetLowercase", 5);
  const float f = app.gm().ResolutionFactor();
  ASSERT_LT(f, 0.8f);
  play.AnswerRight();
  play.WaitFor(1);
  for (auto [letter, bg] : {std::pair{c()->act2answer, c()->act2answerBg},
                            std::pair{c()->act2option, c()->act2optionBg}}) {
    EXPECT_FLOAT_EQ(Where(letter).x, Where(bg).x);
    EXPECT_FLOAT_EQ(Where(letter).y, Where(bg).y);
    EXPECT_NEAR(std::abs(Where(letter).x), 3.6f * f, 1e-4);
  }
  play.PlayUpTo(4);
  const auto& a = c()->_activities[4];
  for (std::size_t k = 0; k < Scene::kTiles; ++k) {
    const engine::Vec3 tile = Where(c()->act5questionBg[k]);
    const engine::Vec3 letter = Where(c()->act5question[k]);
    EXPECT_FLOAT_EQ(letter.x, tile.x + a.act5offset.x);
    EXPECT_FLOAT_EQ(letter.y, tile.y + a.act5offset.y);
  }
}

}  // namespace
}  // namespace lumora
