#include <gtest/gtest.h>

#include <string>

#include "app/activities/animals/animal_colour_game.h"
#include "app/motion/moving_go.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/animals/animal_map_game.h"

namespace lumora {
namespace {

using testing::AnimalMapGame;

struct ColourGame {
  const char* scene;
  int number;
};

const ColourGame kColourGames[] = {
    {"AnimalsBasicSet39To42", 41},
    {"AnimalsIntermediateSet51To54", 107},
};

engine::Color ColourOf(engine::GameObject* go) { return go->Get<engine::SpriteRenderer>()->color; }

bool SameRgb(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

class AnimalColours : public AnimalMapGame, public ::testing::TestWithParam<ColourGame> {
 protected:
  AnimalColourGame* game() { return GameIn<AnimalColourGame>(GetParam().scene); }
  void WaitForAnswers() { WaitForAnswersIn<AnimalColourGame>(GetParam().scene); }
  std::string Path(engine::GameObject* go) {
    return std::string(GetParam().scene) + ":" + go->name();
  }
  bool ColliderOn(engine::GameObject* go) {
    return go->Get<engine::BoxCollider2D>()->enabled();
  }
  // A blob put back lies at its pick-up x and y with depth 0 and takes drags again.
  void ExpectBack(engine::GameObject* blob, engine::Vec3 at) {
    const engine::Vec3 now = blob->transform().position();
    EXPECT_FLOAT_EQ(now.x, at.x);
    EXPECT_FLOAT_EQ(now.y, at.y);
    EXPECT_FLOAT_EQ(now.z, 0);
    EXPECT_TRUE(ColliderOn(blob));
  }
  // Fills every region of the activity shown, the last region's blob last.
  void FillAll() {
    AnimalColourGame& m = *game();
    for (int r = m.layout().regions - 1; r >= 0; --r) {
      ASSERT_TRUE(child.Drag(Path(m.blobs[static_cast<std::size_t>(r)]), Path(m.target())));
    }
  }
};

// From the level map, one game: the fills white and the hints in their colours; a wrong drop, a
// drop on nothing and a release with nothing held; the right drops fill the regions with the
// colour the blob shows, the hints go, the win starts in the frame of the last right drop and
// moves and fades the layers, which stay where they slide back to; the praise, the dots, the
// set's win, nothing recorded or sent, and the map again.
TEST_P(AnimalColours, AGameFromTheMapPlaysThroughAndReturnsToTheMap) {
  const ColourGame& g = GetParam();
  OpenFromMap(g.number);
  WaitForAnswers();
  AnimalColourGame& m = *game();
  const int regions = m.layout().regions;
  ASSERT_GT(m.ActivityCount(), 1);
  ASSERT_GE(m.indexCounter.size(), static_cast<std::size_t>(m.ActivityCount()));
  for (int r = 0; r < regions; ++r) {
    const auto i = static_cast<std::size_t>(r);
    EXPECT_EQ(ColourOf(m.fills[i]), (engine::Color{1, 1, 1, 1}));
    EXPECT_TRUE(m.hints[i]->activeSelf());
    EXPECT_TRUE(SameRgb(ColourOf(m.hints[i]), ColourOf(m.blobs[i])));
  }
  EXPECT_FALSE(SameRgb(ColourOf(m.blobs[0]), ColourOf(m.blobs[1])));

  // A wrong drop: the distractor on the picture, or a blob on the other blob.
  const long wrong = app.timesPlayed("wrong");
  engine::GameObject* moved = regions == 1 ? m.blobs[1] : m.blobs[0];
  const engine::Vec3 movedAt = moved->transform().position();
  ASSERT_TRUE(child.Drag(Path(moved), Path(regions == 1 ? m.target() : m.blobs[1])));
  EXPECT_EQ(app.timesPlayed("wrong"), wrong + 1);
  ExpectBack(moved, movedAt);
  EXPECT_EQ(ColourOf(m.fills[0]), (engine::Color{1, 1, 1, 1}));
  // A drop on nothing: silent, back where it was picked up.
  const engine::Vec3 rightAt = m.blobs[0]->transform().position();
  ASSERT_TRUE(child.DragTo(Path(m.blobs[0]), {1.5f, 3.6f, 0}));
  EXPECT_EQ(app.timesPlayed("wrong"), wrong + 1);
  ExpectBack(m.blobs[0], rightAt);
  // A release on the picture with nothing held, right after the right blob went back: judged
  // as a release of no blob (the wrong sound) with one region, nothing with two; never a fill.
  ASSERT_TRUE(child.Tap(Path(m.target())));
  EXPECT_EQ(app.timesPlayed("wrong"), wrong + (regions == 1 ? 2 : 1));
  EXPECT_FALSE(m.Filled(0));
  EXPECT_EQ(ColourOf(m.fills[0]), (engine::Color{1, 1, 1, 1}));

  // With two regions the second blob first: its region only, no win yet, the other still
  // draggable.
  const long chimes = app.timesPlayed("activityWin");
  if (regions == 2) {
    ASSERT_TRUE(child.Drag(Path(m.blobs[1]), Path(m.target())));
    EXPECT_TRUE(m.Filled(1));
    EXPECT_TRUE(SameRgb(ColourOf(m.fills[1]), ColourOf(m.blobs[1])));
    EXPECT_FALSE(m.hints[1]->activeSelf());
    EXPECT_EQ(ColourOf(m.fills[0]), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(app.timesPlayed("activityWin"), chimes);
    EXPECT_TRUE(m.waiting());
  }
  // The last right drop, half dragged for a look.
  engine::GameObject* blob = m.blobs[0];
  const engine::Color shown = ColourOf(blob);
  const auto from = app.ScreenPointOf(*blob);
  const auto to = app.ScreenPointOf(*m.target());
  app.PointerDown(*from);
  app.Frame();
  app.PointerMove((*from + *to) * 0.5f);
  app.Frame();
  EXPECT_TRUE(app.DrawFrame());
  app.PointerMove(*to);
  app.Frame();
  app.PointerUp(*to);
  app.Frame();
  const double wonAt = app.now();
  EXPECT_FALSE(m.waiting());
  EXPECT_EQ(app.timesPlayed("activityWin"), chimes + 1);
  EXPECT_TRUE(SameRgb(ColourOf(m.fills[0]), shown));
  EXPECT_FALSE(m.hints[0]->activeSelf());
  EXPECT_FALSE(blob->activeSelf());
  if (regions == 1) {
    EXPECT_EQ(app.voice().texts().back().rfind("Well done! ", 0), 0u);
  } else {
    EXPECT_EQ(app.timesPlayed("nice6"), 1);
  }
  // Nothing is taken during the win.
  app.TapScreen(*app.ScreenPointOf(*m.target()));
  app.Frame();
  EXPECT_EQ(app.timesPlayed("wrong"), wrong + (regions == 1 ? 2 : 1));
  app.Step(0.8);
  EXPECT_TRUE(app.DrawFrame());
  ASSERT_TRUE(app.StepUntil([&] { return m.currentActivity == 1; }, 3));
  EXPECT_NEAR(app.now() - wonAt, 2.0, 0.1);
  // The next show: fills white at once; the layers stay where they slid back to.
  EXPECT_EQ(ColourOf(m.fills[0]), (engine::Color{1, 1, 1, 1}));
  const engine::Vec3 home = m.questionEmpty->Get<MovingGO>()->outPlace();
  EXPECT_EQ(m.questionEmpty->transform().position(), home);
  auto* dot = m.indexCounter[0]->Get<engine::SpriteRenderer>();
  auto* next = m.indexCounter[1]->Get<engine::SpriteRenderer>();
  EXPECT_NE(dot->color.r, next->color.r);

  while (m.currentActivity < m.ActivityCount()) {
    WaitForAnswers();
    const int at = m.currentActivity;
    FillAll();
    if (at + 1 == m.ActivityCount()) break;
    ASSERT_TRUE(app.StepUntil([&] { return m.currentActivity == at + 1; }, 3));
  }
  ExpectBackOnTheMap(g.scene, app.timesPlayed("victory"));
}

INSTANTIATE_TEST_SUITE_P(Games, AnimalColours, ::testing::ValuesIn(kColourGames),
                         [](const auto& info) { return std::string(info.param.scene); });

// Region flags left by an earlier scene of the class count for nothing, and a blob dropped the
// moment the blobs take drags counts.
TEST(AnimalColourFlags, StaleRegionsCountForNothingAndADropAtOnceCounts) {
  testing::TestApp app;
  testing::Child child{app};
  AnimalsIntermediateSet51To54::corrects = {true, false};
  app.gm().SplashScreenFinished();
  app.gm().OpenAnimalGame(105);
  const std::string scene = AnimalsIntermediateSet51To54::kSceneName;
  auto game = [&] {
    engine::Scene* s = app.scenes().Get(scene);
    return s ? s->FindFirst<AnimalsIntermediateSet51To54>() : nullptr;
  };
  ASSERT_TRUE(app.StepUntil([&] {
    return game() && game()->blobs[1]->Get<engine::BoxCollider2D>()->enabled();
  }));
  AnimalsIntermediateSet51To54& m = *game();
  EXPECT_FALSE(m.Filled(0));
  ASSERT_TRUE(child.Drag(scene + ":Answer2", scene + ":Question", 4));
  EXPECT_TRUE(m.Filled(1));
  EXPECT_EQ(m.currentActivity, 0);
  app.Step(0.5);
  EXPECT_EQ(app.timesPlayed("activityWin"), 0);
  ASSERT_TRUE(child.Drag(scene + ":Answer1", scene + ":Question", 4));
  EXPECT_EQ(app.timesPlayed("activityWin"), 1);
}

}  // namespace
}  // namespace lumora
