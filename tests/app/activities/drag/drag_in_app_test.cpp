#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/core/progress.h"
#include "tests/app/activities/drag/drag_play.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::Child;
using testing::DragCase;
using testing::kDragCases;
using testing::kDragToBoxesScene;
using testing::TestApp;

// The prefix of the done counter of a level of the sequencing and body-parts menus.
const char* DoneOf(const std::string& level) {
  static const std::map<std::string, const char*> kDone = {
      {"Step2", "sqStep2"},
      {"Step3", "sqStep3"},
      {"BodyPartsBasic", "bpBasic"},
      {"BodyPartsIntermediate", "bpIntermediate"},
  };
  return kDone.at(level);
}

// The drag scenes in the whole app, opened from their menus.
using DragSceneInApp = testing::DragSceneOn<TestApp>;

INSTANTIATE_TEST_SUITE_P(FiveScenes, DragSceneInApp, ::testing::ValuesIn(kDragCases),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_P(DragSceneInApp, MissesTapsAndRightDropsFromTheMenuTheSetIsRecordedAndNothingIsSent) {
  const DragCase& c = GetParam();
  child.OpenSetFromHome(c.tile, c.level, c.setId);
  child.WaitForScene(c.scene);
  ASSERT_EQ(Scene()->ActivityCount(), 5);
  app.ClearSent();

  const engine::Vec3 home = Obj(c.wrongPiece)->transform().position();
  ASSERT_TRUE(child.Drag(Path(c.wrongPiece), Path(c.wrongTarget)));
  EXPECT_EQ(Wrongs(), 1);
  EXPECT_TRUE(Shook(c.wrongTarget));
  ExpectHome(c.wrongPiece, home);
  app.Step(0.6);

  const std::string& piece = c.pieces.front();
  const engine::Vec3 pieceHome = Obj(piece)->transform().position();
  ASSERT_TRUE(child.Drag(Path(piece), Path(c.otherPiece == piece ? c.wrongPiece : c.otherPiece)));
  EXPECT_EQ(Wrongs(), 2);
  EXPECT_EQ(Shook(c.otherPiece == piece ? c.wrongPiece : c.otherPiece), c.otherShakes);
  ExpectHome(piece, pieceHome);
  app.Step(0.6);

  ASSERT_TRUE(child.DragTo(Path(piece), {8.9f, -4.4f, 0}));
  EXPECT_EQ(Wrongs(), 2);
  ExpectHome(piece, pieceHome);

  // A tap on a target with nothing held: the picked name was cleared, so it is a wrong drop.
  ASSERT_TRUE(child.Tap(Path(c.tapTarget)));
  EXPECT_EQ(Wrongs(), 3);
  EXPECT_TRUE(Shook(c.tapTarget));
  app.Step(0.6);

  for (std::size_t k = 0; k < c.pieces.size(); ++k) {
    const bool last = k + 1 == c.pieces.size();
    const engine::Vec3 scaleBefore = Obj(c.pieces[k])->transform().localScale();
    const engine::Vec3 expected = c.placedAt ? c.placedAt(app, *Scene(), static_cast<int>(k))
                                             : testing::OnTarget(app, c, static_cast<int>(k));
    ASSERT_TRUE(child.Drag(Path(c.pieces[k]), Path(c.targets[k])));
    engine::GameObject* placed = Obj(c.pieces[k]);
    if (std::string(c.scene).rfind("BodyParts5", 0) == 0 || std::string(c.scene) == "BodyParts6") {
      // The gap shows the answer's picture, and the answer leaves the row.
      EXPECT_FALSE(placed->activeSelf());
      continue;
    }
    EXPECT_NEAR(placed->transform().position().x, expected.x, 1e-4) << c.pieces[k];
    EXPECT_NEAR(placed->transform().position().y, expected.y, 1e-4) << c.pieces[k];
    EXPECT_FLOAT_EQ(placed->transform().position().z, expected.z) << c.pieces[k];
    EXPECT_FALSE(placed->Get<engine::BoxCollider2D>()->enabled());
    if (std::string(c.scene).rfind("Sequence", 0) == 0) {
      EXPECT_EQ(placed->transform().localScale(), (engine::Vec3{1.5f, 1.5f, 1.5f}));
    } else {
      EXPECT_EQ(placed->transform().localScale(), scaleBefore);
    }
    if (last) {
      EXPECT_FALSE(Scene()->waiting());
    }
  }
  EXPECT_EQ(Wrongs(), 3);
  ASSERT_TRUE(app.StepUntil([&] { return Scene()->currentActivity == 1; }, 4));
  for (int i = 1; i < 5; ++i) PlaceAll();
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 10));
  EXPECT_EQ(app.progress().doneSetIds, std::vector<int>{c.setId});
  EXPECT_EQ(app.progress().levelCounters.Done(DoneOf(c.level)), 1);
  EXPECT_EQ(testing::CountOf(app.playedClips(), "activityWin"), 5);
  EXPECT_TRUE(testing::PlayingTexts(app).empty());
}

// The cards of every activity stand in the scene's start places, shuffled: over the layouts
// of a level played and replayed by pointer, each card is on a place of its own and the steps
// come in more than one order, never always in step order.
TEST(SequenceLayouts, CardsTakeTheShuffledPlacesAndComeInSeveralOrders) {
  struct Layouts {
    const char* scene;
    const char* level;
    std::size_t leastOrders;  // distinct orders that fifteen fair shuffles all but surely show
  };
  for (const Layouts& c :
       {Layouts{"Sequence2Cards", "Step2", 2}, Layouts{"Sequence3Cards", "Step3", 4}}) {
    SCOPED_TRACE(c.scene);
    TestApp app;
    Child child(app);
    ParentSet::rng.Seed(31);
    child.ReachHome();
    child.OpenCategory("Sequence");
    child.PlayLevel(c.level);
    child.WaitForScene(c.scene);
    auto* s = app.scenes().Get(c.scene)->FindFirst<SequenceCards>();
    const std::string path = std::string(c.scene) + ":Cards/";
    // The start places from left to right: a card's place is its step's place in step order.
    std::vector<engine::Vec3> places(s->optionPos.begin(), s->optionPos.end());
    std::sort(places.begin(), places.end(),
              [](engine::Vec3 a, engine::Vec3 b) { return a.x < b.x; });
    std::set<std::vector<int>> orders;
    int inStepOrder = 0, layouts = 0;
    for (int round = 0; round < 3; ++round) {
      for (int a = 0; a < 5; ++a) {
        ASSERT_TRUE(app.StepUntil([&] { return s->waiting() && s->currentActivity == a; }, 6));
        std::vector<int> order;
        for (int k = 0; k < s->cardCount(); ++k) {
          const engine::Vec3 at = s->cards[static_cast<std::size_t>(k)]->transform().position();
          const auto place = std::find_if(places.begin(), places.end(), [&](engine::Vec3 p) {
            return std::abs(p.x - at.x) < 1e-4f && std::abs(p.y - at.y) < 1e-4f;
          });
          ASSERT_NE(place, places.end()) << "card " << k + 1 << " stands in no start place";
          order.push_back(static_cast<int>(place - places.begin()));
        }
        ASSERT_EQ(std::set<int>(order.begin(), order.end()).size(), order.size());
        inStepOrder += std::is_sorted(order.begin(), order.end()) ? 1 : 0;
        orders.insert(order);
        ++layouts;
        for (int k = 1; k <= s->cardCount(); ++k) {
          const std::string n = std::to_string(k);
          ASSERT_TRUE(child.Drag(path + "Option" + n, path + "Option" + n + "Bg"));
        }
      }
      ASSERT_TRUE(app.StepUntil([&] { return s->finishPanel->activeSelf(); }, 8));
      ASSERT_TRUE(child.Tap(std::string(c.scene) + ":Frame/FinishPanel/Card/Replay"));
    }
    EXPECT_GE(orders.size(), c.leastOrders);
    EXPECT_LT(inStepOrder, layouts);
  }
}

// The drag-to-box scene in the whole app, from the pre-maths menu back to it.
using DragToBoxesInApp = testing::DragToBoxesOn<TestApp>;

TEST_F(DragToBoxesInApp, MissesGoHomeRightDropsFillTheBoxesAndTheSetIsRecordedWithNoTexts) {
  child.OpenSetFromHome("PreMaths", "PreMathsConcepts", 634);
  child.WaitForScene(kDragToBoxesScene);
  ASSERT_EQ(Scene()->ActivityCount(), 5);
  app.ClearSent();
  const engine::Vec3 home1 = Obj("Answer1")->transform().position();
  const engine::Vec3 home2 = Obj("Answer2")->transform().position();
  const engine::Vec3 home3 = Obj("Answer3")->transform().position();

  // Onto another picture's box, and onto another picture: the wrong sound, and home.
  ASSERT_TRUE(child.Drag(Path("Answer2"), Path("Question1")));
  EXPECT_EQ(Wrongs(), 1);
  ExpectHome("Answer2", home2);
  ASSERT_TRUE(child.Drag(Path("Answer1"), Path("Answer3")));
  EXPECT_EQ(Wrongs(), 2);
  ExpectHome("Answer1", home1);
  // Onto nothing: home without a sound.
  ASSERT_TRUE(child.DragTo(Path("Answer3"), {8.8f, -4.6f, 0}));
  EXPECT_EQ(Wrongs(), 2);
  ExpectHome("Answer3", home3);
  // A tap on a box holds nothing: nothing happens.
  ASSERT_TRUE(child.Tap(Path("Question2")));
  EXPECT_EQ(Wrongs(), 2);
  for (bool placed : PreMaths2::correct) EXPECT_FALSE(placed);

  // The pictures and boxes stand at the sizes of their pairs.
  const DragToSlots::Activity a = Current();
  for (int k = 1; k <= 3; ++k) {
    const float f = a.Scale(k - 1);
    const engine::Vec3 picture = Obj(Answer(k))->transform().localScale();
    const engine::Vec3 box = Obj(Question(k))->transform().localScale();
    EXPECT_FLOAT_EQ(picture.x, f);
    EXPECT_FLOAT_EQ(picture.z, f);
    EXPECT_FLOAT_EQ(box.x, 1.5f * f);
    EXPECT_FLOAT_EQ(box.y, 1.5f * f);
    EXPECT_FLOAT_EQ(box.z, f);
  }

  // Each right drop lands on its box, one nearer, and the box shows the filled tile.
  for (int k = 1; k <= 2; ++k) {
    ASSERT_TRUE(child.Drag(Path(Answer(k)), Path(Question(k))));
    const engine::Vec3 box = Obj(Question(k))->transform().position();
    const engine::Vec3 at = Obj(Answer(k))->transform().position();
    EXPECT_NEAR(at.x, box.x, 1e-4);
    EXPECT_NEAR(at.y, box.y, 1e-4);
    EXPECT_FLOAT_EQ(at.z, box.z - 1);
    EXPECT_EQ(Obj(Question(k))->Get<engine::SpriteRenderer>()->sprite, Scene()->finalBg);
    EXPECT_FALSE(Collider(Answer(k)));
    EXPECT_FALSE(Collider(Question(k)));
    EXPECT_TRUE(PreMaths2::correct[static_cast<std::size_t>(k - 1)]);
  }
  EXPECT_EQ(Wrongs(), 2);
  ASSERT_TRUE(child.Drag(Path("Answer3"), Path("Question3")));
  EXPECT_FALSE(Scene()->waiting());  // won in the frame of the last drop
  for (bool placed : PreMaths2::correct) EXPECT_FALSE(placed);
  ASSERT_TRUE(app.StepUntil([&] { return Scene()->currentActivity == 1; }, 2));

  for (int i = 1; i < 5; ++i) PlaceAll();
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(kDragToBoxesScene); }, 10));
  EXPECT_EQ(app.progress().doneSetIds, std::vector<int>{634});
  EXPECT_EQ(app.progress().levelCounters.Done("pmPreMathConcepts"), 1);
  EXPECT_EQ(testing::CountOf(app.playedClips(), "activityWin"), 5);
  EXPECT_TRUE(testing::PlayingTexts(app).empty());
  EXPECT_TRUE(app.PanelOn("CategoryPreMathsPanel"));
}

}  // namespace
}  // namespace lumora
