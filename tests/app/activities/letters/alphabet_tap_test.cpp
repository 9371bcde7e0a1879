#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/activities/letters/alphabets_advanced_set25_to40.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/letters/letters_play.h"
#include "tests/support/fixture_app.h"

namespace lumora {
namespace {

using Scene = AlphabetsAdvancedSet25To40;
using Strings = std::vector<std::string>;

// The mechanic on the fixture host; the play that ends in the menu is in letters_in_app_test.cpp.
using TapEveryLetter = testing::TapEveryLetterOn<testing::FixtureApp>;

// The peer's taps: trusted when right, taken only while a local tap would be, applied behind
// the open instruction panel (the win waits for it to close), and never sent back.
TEST_F(TapEveryLetter, ReplayedTapsActOnlyWhereALocalTapWouldAndSendNothing) {
  Open(126);
  app.ClearSent();
  std::vector<int> other = Letters(false);
  ASSERT_FALSE(other.empty());
  void (Scene::*const rightTaps[])() = {&Scene::Option1Correct, &Scene::Option2Correct,
                                        &Scene::Option3Correct, &Scene::Option4Correct};
  void (Scene::*const wrongTaps[])() = {&Scene::Option1Wrong, &Scene::Option2Wrong,
                                        &Scene::Option3Wrong, &Scene::Option4Wrong};
  // A right tap on a letter the record does not count: found all the same.
  const int k = other[0];
  const auto wrongClips = Feedback(app.playedClips()).size();
  (c()->*wrongTaps[k])();
  EXPECT_EQ(Feedback(app.playedClips()).size(), wrongClips + 1);
  (c()->*rightTaps[k])();
  EXPECT_TRUE(Scene::corrects[static_cast<std::size_t>(k)]);
  EXPECT_FALSE(ColliderOn(k));
  EXPECT_EQ(BoxKey(k), Scene::kFoundBox);

  // Behind the open instruction panel the right taps count, but the win waits for it.
  c()->OpenInstruction();
  app.Step(0.5);
  for (int r : Letters(true)) (c()->*rightTaps[r])();
  app.Step(0.3);
  EXPECT_TRUE(c()->waiting());
  c()->CloseInstruction();
  ASSERT_TRUE(app.StepUntil([&] { return !c()->waiting(); }, 2));
  // During the win no right tap is taken: the next activity starts with nothing found.
  for (auto tap : rightTaps) (c()->*tap)();
  WaitFor(1);
  for (int r : Letters(true)) EXPECT_FALSE(Scene::corrects[static_cast<std::size_t>(r)]) << r;
  EXPECT_TRUE(app.sent().empty());

  // Past the last activity nothing is read.
  for (int i = 1; i < 5; ++i) {
    WaitFor(i);
    FindAll();
  }
  ASSERT_TRUE(app.StepUntil([&] { return c()->currentActivity == 5; }, 5));
  const auto said = app.voice().texts().size();
  app.ClearSent();
  c()->Option1Correct();
  c()->Option2Wrong();
  c()->Speaker();
  ASSERT_TRUE(child.Tap(Letter(0)));
  app.Step(0.1);
  EXPECT_EQ(app.voice().texts().size(), said);
  EXPECT_TRUE(app.sent().empty());
  EXPECT_EQ(c()->currentActivity, 5);
}

// A set left in the middle of an activity: its found flags are the class's, yet the set
// opened again starts with none of its right letters found.
TEST_F(TapEveryLetter, ASetLeftAndOpenedAgainStartsWithNothingFound) {
  Open(127);
  const std::vector<int> right = Letters(true);
  ASSERT_GE(right.size(), 2u);
  ASSERT_TRUE(child.Tap(Letter(right[0])));
  ASSERT_TRUE(Scene::corrects[static_cast<std::size_t>(right[0])]);
  c()->Back();
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(Scene::kSceneName); }));
  ASSERT_TRUE(app.OpenSet(127));
  WaitFor(0);
  for (int r : Letters(true)) EXPECT_FALSE(Scene::corrects[static_cast<std::size_t>(r)]) << r;
  for (int r : Letters(true)) ASSERT_TRUE(child.Tap(Letter(r)));
  WaitFor(1);
}

// Set IDs at the range's ends play their own lists; any other plays the first.
TEST(TapEveryLetterSets, EachSetIdPlaysItsListAndAnOtherOneTheFirst) {
  struct Case {
    int setId;
    std::size_t list;
  };
  for (const Case& s : {Case{121, 0}, Case{136, 15}, Case{50, 0}}) {
    SCOPED_TRACE(s.setId);
    testing::FixtureApp app;
    app.host().setNumber = s.setId;
    app.scenes().LoadAdditive(Scene::kSceneName);
    ASSERT_TRUE(app.StepUntil([&] {
      engine::Scene* scene = app.scenes().Get(Scene::kSceneName);
      return scene && scene->FindFirst<Scene>() && scene->FindFirst<Scene>()->waiting();
    }));
    auto* c = app.scenes().Get(Scene::kSceneName)->FindFirst<Scene>();
    ASSERT_EQ(c->ActivityCount(), 5);
    EXPECT_EQ(c->_activities[3].option, c->sets.lists[s.list][3].option);
    EXPECT_EQ(c->_activities[3].answerChar, c->sets.lists[s.list][3].answerChar);
  }
}

// On a 4:3 screen the places are drawn in and every box moves with its letter; a letter whose
// picture fails to load keeps its last one, is moved all the same, and is judged as usual.
class TapEveryLetterOnAFourByThreeScreen : public TapEveryLetter {
 protected:
  TapEveryLetterOnAFourByThreeScreen() : TapEveryLetter({1440, 1080}) {}
};

TEST_F(TapEveryLetterOnAFourByThreeScreen, BoxesFollowTheirLettersAndAFailedPictureStaysPlayable) {
  Open(122);
  const int broken = 2;
  c()->_activities[1].option[broken] = "no_such_picture";
  app.Step(0.6);
  const std::string before = c()->options[broken]->Get<engine::SpriteRenderer>()->sprite->key;
  FindAll();
  WaitFor(1);
  for (int k = 0; k < Scene::kLetters; ++k) {
    const engine::Vec3 letter = c()->options[static_cast<std::size_t>(k)]->transform().position();
    const engine::Vec3 box = c()->optionBgs[static_cast<std::size_t>(k)]->transform().position();
    EXPECT_EQ(letter, c()->optionPos[static_cast<std::size_t>(k)]);
    EXPECT_EQ(box.x, letter.x);
    EXPECT_EQ(box.y, letter.y);
    EXPECT_LE(std::abs(letter.x), 6.3f * 0.75f + 1e-3f);
  }
  EXPECT_EQ(c()->options[broken]->Get<engine::SpriteRenderer>()->sprite->key, before);
  EXPECT_TRUE(ColliderOn(broken));
  app.ClearSent();
  ASSERT_TRUE(child.Tap(Letter(broken)));
  EXPECT_EQ(app.sent(), Strings{Text(broken, Current().Answer(broken))});
  FindAll();
  WaitFor(2);
}

}  // namespace
}  // namespace lumora
