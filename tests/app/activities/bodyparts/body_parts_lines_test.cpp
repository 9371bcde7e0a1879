#include "app/activities/bodyparts/body_parts_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/activities/matching/clock_line_scenes.h"
#include "engine/ui/text.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/lines/line_scene_play.h"
#include "tests/support/child.h"
#include "tests/support/fixture_app.h"

namespace lumora {
namespace {

using testing::Child;
using testing::FixtureApp;
using testing::LinePlay;
using testing::Texts;
using testing::WithoutDraws;

const engine::SpriteRenderer& Sprite(const engine::GameObject* go) {
  return *go->Get<engine::SpriteRenderer>();
}

class TwoPartLines : public ::testing::Test {
 protected:
  void Open(int setId) {
    app.OpenSet(setId);
    play.WaitForAnswers();
    app.ClearSent();
  }
  BodyParts13& scene() { return static_cast<BodyParts13&>(play.m()); }

  FixtureApp app;
  Child child{app};
  LinePlay play{app, child, "BodyParts13"};
};

// A line from question 1 onto question 2 is a wrong drop: one wrong clip, nothing shakes, and
// every open line is discarded, line 1 first.
TEST_F(TwoPartLines, AWrongDropDiscardsEveryOpenLineAndShakesNothing) {
  Open(1865);
  engine::GameObject* hit = scene().Question(1);
  const engine::Vec3 rest = hit->transform().position();
  ASSERT_TRUE(child.Drag(play.QuestionOf(0), play.QuestionOf(1)));
  app.Frame();
  EXPECT_EQ(app.timesPlayed("wrong"), 1);
  EXPECT_EQ(hit->transform().position(), rest);
  EXPECT_EQ(WithoutDraws(app.sent()),
            (Texts{play.Text(0, "Start"), play.Text(0, "Discard"), play.Text(1, "Discard")}));
}

// Line 2 joined first, from its answer; a tap on question 1 then is a wrong drop that discards
// line 1 alone and leaves line 2 green, its markers shown.
TEST_F(TwoPartLines, AWrongDropLeavesTheGreenLineInPlace) {
  Open(1866);
  play.Join(1, true);
  ASSERT_TRUE(scene().Finished(1));
  const engine::Vec3 from = scene().Point(1, 0);
  const engine::Vec3 to = scene().Point(1, 1);
  app.ClearSent();
  ASSERT_TRUE(child.Tap(play.QuestionOf(0)));
  EXPECT_EQ(app.timesPlayed("wrong"), 1);
  EXPECT_EQ(WithoutDraws(app.sent()), (Texts{play.Text(0, "Start"), play.Text(0, "Discard")}));
  EXPECT_TRUE(scene().Finished(1));
  EXPECT_EQ(scene().Point(1, 0), from);
  EXPECT_EQ(scene().Point(1, 1), to);
  EXPECT_TRUE(scene().lines[1].endMarker->activeSelf());
  EXPECT_EQ(Sprite(scene().lines[1].endMarker).color.g, scene().greenLine.g);
  // Line 1 then wins the activity.
  play.Join(0, false);
  play.WaitForAnswers();
  EXPECT_EQ(scene().currentActivity, 1);
}

// The answers' backgrounds show the scene's picture at every show and keep their places while
// the answers are shuffled onto them; they fade out with the pictures at the win.
TEST_F(TwoPartLines, TheAnswerBackgroundsShowTheScenePictureAndKeepTheirPlaces) {
  Open(1867);
  ASSERT_EQ(scene().backdrops.size(), 2u);
  std::vector<engine::Vec3> places;
  for (auto* bg : scene().backdrops) {
    ASSERT_NE(Sprite(bg).sprite, nullptr);
    EXPECT_EQ(Sprite(bg).sprite->key, scene().backdropKey);
    places.push_back(bg->transform().position());
  }
  app.Step(0.6);
  for (auto* bg : scene().backdrops) EXPECT_FLOAT_EQ(Sprite(bg).color.a, 1);
  EXPECT_TRUE(app.DrawFrame());
  auto onABackground = [&](engine::Vec3 a) {
    return std::any_of(places.begin(), places.end(),
                       [&](engine::Vec3 p) { return a.x == p.x && a.y == p.y; });
  };
  for (int round = 0; round < 3; ++round) {
    for (int k = 0; k < 2; ++k) {
      EXPECT_TRUE(onABackground(scene().Answer(k)->transform().position())) << round;
    }
    play.PlayActivity();
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(scene().backdrops[i]->transform().position(), places[i]);
    }
  }
  play.Join(0, false);
  play.Join(1, true);
  ASSERT_TRUE(app.StepUntil([&] { return Sprite(scene().Question(0)).color.a < 0.9f; }, 2));
  for (auto* bg : scene().backdrops) EXPECT_LT(Sprite(bg).color.a, 0.9f);
}

// A set ID outside a scene's range: the one-line scenes play their first set; BodyParts13
// plays none, keeps its loading display, says nothing and Back leaves.
template <class Scene>
bool PlaysTheFirstSet(LineMatcher& m) {
  auto& s = dynamic_cast<Scene&>(m);
  const auto& first = s.sets.lists[0];
  return s._activities.size() == first.size() && s._activities[0].Key(0) == first[0].Key(0) &&
         s._activities[1].Key(2) == first[1].Key(2) &&
         s.instructionText->text == first[0].instruction;
}

struct OutsideCase {
  const char* scene;
  int setId;
  bool (*playsTheFirstSet)(LineMatcher&);  // nullptr: the scene plays nothing
};

class OutsideSets : public ::testing::TestWithParam<OutsideCase> {};

TEST_P(OutsideSets, AnUnknownSetIdPlaysTheFirstSetOrNothing) {
  const OutsideCase& c = GetParam();
  FixtureApp app;
  Child child{app};
  app.host().setNumber = c.setId;
  app.scenes().LoadAdditive(c.scene);
  LinePlay play(app, child, c.scene);
  if (!c.playsTheFirstSet) {
    app.Step(1.5);
    ASSERT_NE(play.get(), nullptr);
    LineMatcher& m = play.m();
    EXPECT_EQ(m.ActivityCount(), 0);
    EXPECT_FALSE(m.waiting());
    EXPECT_TRUE(m.loading->activeSelf());
    EXPECT_EQ(m.instructionText->text, "");
    m.Speaker();
    EXPECT_TRUE(app.voice().texts().empty());
    m.Back();
    EXPECT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }));
    return;
  }
  play.WaitForAnswers();
  LineMatcher& m = play.m();
  EXPECT_TRUE(c.playsTheFirstSet(m));
  // Every picture loaded, BodyParts1's too, whose common label is unset.
  for (auto* item : m.items) EXPECT_NE(Sprite(item).sprite, nullptr) << item->name();
  EXPECT_EQ(m.label.empty(), std::string(c.scene) == "BodyParts1");
}

const OutsideCase kOutside[] = {
    {"Time3", 2445, PlaysTheFirstSet<Time3>},
    {"Time3", 2456, PlaysTheFirstSet<Time3>},
    {"BodyParts1", 1806, PlaysTheFirstSet<BodyParts1>},
    {"BodyParts7", 1830, PlaysTheFirstSet<BodyParts7>},
    {"BodyParts13", 1869, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Scenes, OutsideSets, ::testing::ValuesIn(kOutside),
                         [](const auto& info) {
                           return std::string(info.param.scene) + "_" +
                                  std::to_string(info.param.setId);
                         });

}  // namespace
}  // namespace lumora
