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
#include "tests/support/child.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using Scene = AlphabetsAdvancedSet25To40;
using Strings = std::vector<std::string>;
constexpr engine::Color kDotDone{0.0f, 0.4901961f, 1.0f, 1.0f};

Strings Feedback(const Strings& played) {
  Strings out;
  for (const auto& clip : played) {
    if (clip == "wrong" || clip == "activityWin") out.push_back(clip);
  }
  return out;
}

class TapEveryLetter : public ::testing::Test {
 protected:
  explicit TapEveryLetter(engine::ScreenSize size = {1920, 1080}) : app(size) {}

  Scene* c() {
    engine::Scene* s = app.scenes().Get(Scene::kSceneName);
    return s ? s->FindFirst<Scene>() : nullptr;
  }
  static std::string Letter(int k) {
    return std::string(Scene::kSceneName) + ":Option" + std::to_string(k + 1);
  }
  static std::string Text(int k, bool right) {
    return "_Playing:AlphabetsAdvancedSet25To40_Option" + std::to_string(k + 1) +
           (right ? "Correct" : "Wrong");
  }
  void WaitFor(int index) {
    ASSERT_TRUE(app.StepUntil(
        [&] { return c() && c()->currentActivity == index && c()->waiting(); }, 10))
        << "activity " << index << " never waited";
  }
  void Open(int setId) {
    child.OpenSetFromHome("Alphabets", "AlphabetWizard", setId);
    WaitFor(0);
  }
  const AlphabetTapActivity& Current() {
    return c()->_activities[static_cast<std::size_t>(c()->currentActivity)];
  }
  // The letters of the current activity that are right, or the others.
  std::vector<int> Letters(bool right) {
    std::vector<int> out;
    for (int k = 0; k < Scene::kLetters; ++k) {
      if (Current().Answer(k) == right) out.push_back(k);
    }
    return out;
  }
  bool ColliderOn(int k) {
    return c()->options[static_cast<std::size_t>(k)]->Get<engine::BoxCollider2D>()->enabled();
  }
  std::string BoxKey(int k) {
    const auto& sprite = c()->optionBgs[static_cast<std::size_t>(k)]
                             ->Get<engine::SpriteRenderer>()->sprite;
    return sprite ? sprite->key : "";
  }
  void FindAll() {
    for (int k : Letters(true)) ASSERT_TRUE(child.Tap(Letter(k)));
  }

  testing::TestApp app;
  testing::Child child{app};
};

// One small letter among others: wrong taps shake letter and box, sound and are announced
// each time; a right one turns its box into the found box; the letter is said at every show.
TEST_F(TapEveryLetter, ASetPlaysThroughAnnouncingEveryTapAndSayingTheLetterEachTime) {
  Open(121);
  ASSERT_EQ(c()->ActivityCount(), 5);
  app.ClearSent();
  const auto clipsBefore = app.playedClips().size();
  Strings spoken, sent, feedback;
  for (int i = 0; i < 5; ++i) {
    WaitFor(i);
    const AlphabetTapActivity a = Current();
    spoken.push_back(a.instruction + " " + a.answerChar);
    EXPECT_EQ(c()->instructionText->text, spoken.back());
    const std::vector<int> right = Letters(true);
    const std::vector<int> other = Letters(false);
    ASSERT_FALSE(right.empty());
    ASSERT_FALSE(other.empty());
    if (i == 0) {
      app.Step(0.6);
      engine::GameObject* box = c()->optionBgs[static_cast<std::size_t>(other[0])];
      engine::GameObject* letter = c()->options[static_cast<std::size_t>(other[0])];
      const engine::Vec3 boxAt = box->transform().position();
      const engine::Vec3 letterAt = letter->transform().position();
      ASSERT_TRUE(child.Tap(Letter(other[0])));
      app.Frame();
      EXPECT_NE(box->transform().position(), boxAt);
      EXPECT_NE(letter->transform().position(), letterAt);
      app.Step(0.6);
    } else {
      ASSERT_TRUE(child.Tap(Letter(other[0])));
    }
    ASSERT_TRUE(child.Tap(Letter(other[0])));
    sent.push_back(Text(other[0], false));
    sent.push_back(Text(other[0], false));
    feedback.insert(feedback.end(), {"wrong", "wrong"});
    ASSERT_TRUE(child.Tap(Letter(right[0])));
    sent.push_back(Text(right[0], true));
    EXPECT_FALSE(ColliderOn(right[0]));
    EXPECT_EQ(BoxKey(right[0]), Scene::kFoundBox);
    if (i == 2) {
      app.Step(0.1);
      EXPECT_TRUE(app.DrawFrame());
    }
    // A found letter takes no more taps.
    if (right.size() > 1) {
      ASSERT_TRUE(child.Tap(Letter(right[0])));
    }
    for (std::size_t r = 1; r < right.size(); ++r) {
      ASSERT_TRUE(child.Tap(Letter(right[r])));
      sent.push_back(Text(right[r], true));
    }
    feedback.push_back("activityWin");
    if (i == 4) {
      app.Step(0.1);
      EXPECT_TRUE(app.DrawFrame());
    }
  }
  ASSERT_TRUE(app.StepUntil([&] { return c()->currentActivity == 5; }, 5));
  EXPECT_EQ(app.sent(), sent);
  EXPECT_EQ(app.voice().texts(), spoken);
  const Strings played = app.playedClips();
  EXPECT_EQ(Feedback(Strings(played.begin() + static_cast<long>(clipsBefore), played.end())),
            feedback);
  for (auto* dot : c()->indexCounter) {
    EXPECT_EQ(dot->Get<engine::SpriteRenderer>()->color, kDotDone);
  }
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(Scene::kSceneName); }, 6));
  EXPECT_EQ(app.gm().doneSetIds, std::vector<int>{121});
  EXPECT_TRUE(app.PanelOn("CategoryAlphabetsPanel"));
}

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
  child.OpenSet("AlphabetWizard", 127);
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
    testing::TestApp app;
    testing::Child child(app);
    child.ReachHome();
    app.gm().setNumber = s.setId;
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
  const std::string before =
      c()->options[broken]->Get<engine::SpriteRenderer>()->sprite->key;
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
