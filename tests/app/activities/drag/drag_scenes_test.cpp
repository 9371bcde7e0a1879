#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/activities/bodyparts/body_parts_gap.h"
#include "app/activities/bodyparts/body_parts_sorting.h"
#include "app/activities/matching/sequence_scenes.h"
#include "app/store/save_system.h"
#include "engine/world2d/box_collider_2d.h"
#include "tests/app/activities/premaths/premaths_play.h"

namespace lumora {
namespace {

using testing::Child;
using testing::TestApp;

// One drag scene of the sequencing and body-parts categories: where it is opened, its pieces
// and targets, and what a miss over each kind of object gives.
struct DragCase {
  const char* scene;
  const char* tile;
  const char* level;
  int setId;
  int GameManager::*done;
  std::string group;                     // the objects' parent in the scene, "" or "Cards/"
  std::vector<std::string> pieces;       // what the child carries, in the order to place them
  std::vector<std::string> targets;      // where each goes
  std::string wrongPiece, wrongTarget;   // a piece and a target it does not fit
  std::string otherPiece;                // a piece to let another go onto
  bool otherShakes;                      // a release over another piece shakes it
  std::string tapTarget;                 // a target to tap with nothing held
  // Where a placed piece lies: its target's place, or its own point of finalPos.
  std::function<engine::Vec3(TestApp&, ActivityBase&, int)> placedAt;
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.scene; }

engine::Vec3 OnTarget(TestApp& app, const DragCase& c, int k) {
  return app.Find(std::string(c.scene) + ":" + c.group + c.targets[static_cast<std::size_t>(k)])
      ->transform()
      .position();
}

std::vector<std::string> Names(const char* stem, int n, const char* suffix = "") {
  std::vector<std::string> out;
  for (int k = 1; k <= n; ++k) out.push_back(stem + std::to_string(k) + suffix);
  return out;
}

const DragCase kCases[] = {
    {"Sequence2Cards", "Sequence", "Step2", 3003, &GameManager::sqStep2Done, "Cards/",
     Names("Option", 2), Names("Option", 2, "Bg"), "Option1", "Option2Bg", "Option2", false,
     "Option1Bg", nullptr},
    {"Sequence3Cards", "Sequence", "Step3", 3014, &GameManager::sqStep3Done, "Cards/",
     Names("Option", 3), Names("Option", 3, "Bg"), "Option1", "Option3Bg", "Option2", false,
     "Option2Bg", nullptr},
    {"BodyParts2", "BodyParts", "BodyPartsBasic", 1806, &GameManager::bpBasicDone, "",
     Names("Option", 6),
     {"LeftBoxBg", "LeftBoxBg", "LeftBoxBg", "RightBoxBg", "RightBoxBg", "RightBoxBg"},
     "Option1", "RightBoxBg", "Option2", false, "LeftBoxBg",
     [](TestApp&, ActivityBase& s, int k) {
       return static_cast<BodyParts2&>(s).finalPos[static_cast<std::size_t>(k)];
     }},
    {"BodyParts5", "BodyParts", "BodyPartsBasic", 1824, &GameManager::bpBasicDone, "",
     {"Answer"}, {"QuestionBg"}, "Option", "QuestionBg", "Option", true, "QuestionBg", nullptr},
    {"BodyParts6", "BodyParts", "BodyPartsIntermediate", 1825, &GameManager::bpIntermediateDone,
     "", {"Answer"}, {"QuestionBg"}, "Option", "QuestionBg", "Option", true, "QuestionBg",
     nullptr},
};

class DragScene : public ::testing::TestWithParam<DragCase> {
 protected:
  std::string Path(const std::string& name) const {
    return std::string(GetParam().scene) + ":" + GetParam().group + name;
  }
  engine::GameObject* Obj(const std::string& name) { return app.Find(Path(name)); }
  ActivityBase* Scene() {
    engine::Scene* s = app.scenes().Get(GetParam().scene);
    return s ? s->FindFirst<ActivityBase>() : nullptr;
  }
  long Wrongs() { return testing::CountOf(app.playedClips(), "wrong"); }
  bool Shook(const std::string& name) { return testing::Shook(app, *Obj(name)); }
  void ExpectHome(const std::string& name, engine::Vec3 home) {
    const engine::Vec3 at = Obj(name)->transform().position();
    EXPECT_NEAR(at.x, home.x, 1e-4) << name;
    EXPECT_NEAR(at.y, home.y, 1e-4) << name;
    EXPECT_EQ(at.z, 0) << name;
    EXPECT_TRUE(Obj(name)->Get<engine::BoxCollider2D>()->enabled()) << name;
  }
  void PlaceAll() {
    const DragCase& c = GetParam();
    child.WaitForScene(c.scene);
    const int before = Scene()->currentActivity;
    for (std::size_t k = 0; k < c.pieces.size(); ++k) {
      ASSERT_TRUE(child.Drag(Path(c.pieces[k]), Path(c.targets[k])));
    }
    ASSERT_TRUE(app.StepUntil([&] { return !Scene() || Scene()->currentActivity != before; }, 4));
  }

  TestApp app;
  Child child{app};
};

INSTANTIATE_TEST_SUITE_P(FiveScenes, DragScene, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_P(DragScene, MissesTapsAndRightDropsFromTheMenuTheSetIsRecordedAndNothingIsSent) {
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
    const engine::Vec3 expected =
        c.placedAt ? c.placedAt(app, *Scene(), static_cast<int>(k)) : OnTarget(app, c, static_cast<int>(k));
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
  EXPECT_EQ(app.gm().doneSetIds, std::vector<int>{c.setId});
  EXPECT_EQ(app.gm().*c.done, 1);
  EXPECT_EQ(testing::CountOf(app.playedClips(), "activityWin"), 5);
  EXPECT_TRUE(testing::PlayingTexts(app).empty());
}

// Flags left from a run cut short never win the next visit, and a release with nothing held is
// never a right drop, even over the target of the piece picked last.
TEST_P(DragScene, StaleFlagsAndAStaleNameNeverWin) {
  const DragCase& c = GetParam();
  Sequence2Cards::correct.fill(true);
  Sequence3Cards::correct.fill(true);
  BodyParts2::correct.fill(true);
  BodyParts5::correct = true;
  BodyParts6::correct = true;
  app.OpenSet(c.setId);
  child.WaitForScene(c.scene);
  app.Step(1.5);
  EXPECT_EQ(Scene()->currentActivity, 0);
  ASSERT_TRUE(Scene()->waiting());

  ASSERT_TRUE(child.DragTo(Path(c.pieces.front()), {8.9f, -4.4f, 0}));
  ASSERT_TRUE(child.Tap(Path(c.targets.front())));
  EXPECT_TRUE(Scene()->waiting());
  EXPECT_TRUE(Obj(c.pieces.front())->activeSelf());
  EXPECT_TRUE(Obj(c.pieces.front())->Get<engine::BoxCollider2D>()->enabled());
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

// Each scene mid-drag and at a won activity.
TEST(DragScenesLook, EachSceneMidDragAndAtAWin) {
  for (const DragCase& c : kCases) {
    TestApp app;
    Child child(app);
    app.OpenSet(c.setId);
    child.WaitForScene(c.scene);
    app.Step(0.5);
    const std::string path = std::string(c.scene) + ":" + c.group;
    for (std::size_t k = 0; k + 1 < c.pieces.size(); ++k) {
      ASSERT_TRUE(child.Drag(path + c.pieces[k], path + c.targets[k]));
    }
    engine::GameObject* target = app.Find(path + c.targets.back());
    testing::HoldHalfway(app, *app.Find(path + c.pieces.back()), *target);
    EXPECT_TRUE(app.DrawFrame());
    const auto to = app.ScreenPointOf(*target);
    ASSERT_TRUE(to);
    app.PointerMove(*to);
    app.Frame();
    app.PointerUp(*to);
    app.Frame();
    app.Step(0.9);
    EXPECT_TRUE(app.DrawFrame());
  }
}

}  // namespace
}  // namespace lumora
