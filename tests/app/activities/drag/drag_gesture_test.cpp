#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/physics_2d.h"
#include "tests/app/activities/premaths/premaths_play.h"
#include "tests/support/fixture_app.h"

namespace lumora {
namespace {

using testing::Child;
using testing::FixtureApp;
using Feedback = DragGesture::Feedback;
using NothingHeld = DragGesture::NothingHeld;

// The gesture's settings, each tried on a live drag scene by pointer: the scenes that reuse
// the gesture differ only in these.
class DragGestureSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::OpenPreMathsSet(app, 634);
    child.WaitForScene("PreMaths2");
    scene = app.scenes().Get("PreMaths2")->FindFirst<PreMaths2>();
    ASSERT_NE(scene, nullptr);
  }
  DragGesture& drag() { return scene->drag; }
  static std::string Path(const std::string& name) { return "PreMaths2:Boxes/" + name; }
  engine::GameObject* Obj(const std::string& name) { return app.Find(Path(name)); }
  long Wrongs() { return testing::CountOf(app.playedClips(), "wrong"); }
  bool Shook(const std::string& name) { return testing::Shook(app, *Obj(name)); }
  // Presses on a picture and carries it half-way to a point, without letting go.
  void Hold(const std::string& name, engine::Vec2 to) {
    const auto from = app.ScreenPointOf(*Obj(name));
    ASSERT_TRUE(from);
    app.PointerDown(*from);
    app.Frame();
    app.PointerMove((*from + to) * 0.5f);
    app.Frame();
  }
  engine::Vec2 Nowhere() {
    return *engine::Physics2D::WorldToScreen(app.engine(), {8.8f, -4.6f, 0});
  }

  FixtureApp app;
  Child child{app};
  PreMaths2* scene = nullptr;
};

// A press and release on a box with nothing held: ignored by default, judged as a release of
// no name (wrong: the feedback of a wrong target), or only the wrong sound, by setting.
TEST_F(DragGestureSettings, AReleaseWithNothingHeldIsIgnoredJudgedOrSoundedBySetting) {
  ASSERT_TRUE(child.Tap(Path("Question1")));
  EXPECT_EQ(Wrongs(), 0);

  drag().settings.nothingHeld = NothingHeld::kJudge;
  drag().settings.wrongTarget = Feedback::kSoundThenShake;
  ASSERT_TRUE(child.Tap(Path("Question1")));
  EXPECT_EQ(Wrongs(), 1);
  EXPECT_TRUE(Shook("Question1"));
  app.Step(0.6);

  drag().settings.nothingHeld = NothingHeld::kSoundOnHit;
  ASSERT_TRUE(child.Tap(Path("Question2")));
  EXPECT_EQ(Wrongs(), 2);
  EXPECT_FALSE(Shook("Question2"));
  app.TapScreen(Nowhere());
  EXPECT_EQ(Wrongs(), 2);
  for (bool placed : PreMaths2::correct) EXPECT_FALSE(placed);
}

// The name picked up is forgotten once the piece goes home, so a later tap on its box is
// never taken for a drop the child did not make.
TEST_F(DragGestureSettings, AStaleNameIsNeverARightDrop) {
  drag().settings.nothingHeld = NothingHeld::kJudge;
  ASSERT_TRUE(child.DragTo(Path("Answer1"), {8.8f, -4.6f, 0}));
  EXPECT_EQ(drag().heldName(), "");
  ASSERT_TRUE(child.Tap(Path("Question1")));
  EXPECT_FALSE(PreMaths2::correct[0]);
  EXPECT_EQ(Wrongs(), 1);
  EXPECT_TRUE(Obj("Question1")->Get<engine::BoxCollider2D>()->enabled());
}

// Feedback of each kind of miss, as set: a wrong box, another picture, nothing.
TEST_F(DragGestureSettings, EachKindOfMissGivesTheFeedbackItIsSetTo) {
  drag().settings.wrongTarget = Feedback::kShakeThenSound;
  drag().settings.otherObject = Feedback::kNone;
  drag().settings.nothing = Feedback::kSound;
  ASSERT_TRUE(child.Drag(Path("Answer1"), Path("Question2")));
  EXPECT_EQ(Wrongs(), 1);
  EXPECT_TRUE(Shook("Question2"));
  app.Step(0.6);
  ASSERT_TRUE(child.Drag(Path("Answer1"), Path("Answer2")));
  EXPECT_EQ(Wrongs(), 1);
  ASSERT_TRUE(child.DragTo(Path("Answer1"), {8.8f, -4.6f, 0}));
  EXPECT_EQ(Wrongs(), 2);
}

// The scale while held and after going home; names that may not be picked; the pick-up hook.
TEST_F(DragGestureSettings, HeldAndReturnScalesExcludedNamesAndThePickUpHook) {
  const engine::Vec3 held{2, 2, 1}, back{0.5f, 0.5f, 1};
  drag().settings.heldScale = held;
  drag().settings.returnScale = back;
  drag().settings.excluded = {"Answer3"};
  std::vector<std::string> picked;
  drag().hooks.pickedUp = [&](engine::GameObject& piece) { picked.push_back(piece.name()); };

  Hold("Answer1", Nowhere());
  EXPECT_EQ(drag().held(), Obj("Answer1"));
  EXPECT_EQ(Obj("Answer1")->transform().localScale(), held);
  EXPECT_FALSE(Obj("Answer1")->Get<engine::BoxCollider2D>()->enabled());
  app.PointerUp(Nowhere());
  app.Frame();
  EXPECT_EQ(drag().held(), nullptr);
  EXPECT_EQ(Obj("Answer1")->transform().localScale(), back);

  const engine::Vec3 before = Obj("Answer3")->transform().position();
  ASSERT_TRUE(child.Drag(Path("Answer3"), Path("Question3")));
  EXPECT_EQ(Obj("Answer3")->transform().position(), before);
  EXPECT_FALSE(PreMaths2::correct[2]);
  EXPECT_EQ(picked, std::vector<std::string>{"Answer1"});
}

// A drop rule of the scene's own replaces the pairs of names: here any picture fits any box.
TEST_F(DragGestureSettings, ASceneDropTestDecidesWhatIsRight) {
  drag().settings.dropTest = [](const std::string& held, engine::GameObject*,
                                engine::GameObject& hit) {
    return held.rfind("Answer", 0) == 0 && hit.name().rfind("Question", 0) == 0;
  };
  ASSERT_TRUE(child.Drag(Path("Answer2"), Path("Question1")));
  EXPECT_EQ(Wrongs(), 0);
  EXPECT_TRUE(PreMaths2::correct[1]);
  const engine::Vec3 box = Obj("Question1")->transform().position();
  EXPECT_NEAR(Obj("Answer2")->transform().position().x, box.x, 1e-4);
}

// A follower keeps its offset from its piece while the piece is carried and goes home with it;
// a piece put back returns to its own depth when set to, else to depth 0.
TEST_F(DragGestureSettings, AFollowerMovesWithItsPieceAndAPieceGoesHomeAtTheDepthSet) {
  engine::GameObject* piece = Obj("Answer1");
  engine::GameObject* follower = Obj("Answer2");
  const engine::Vec3 at = piece->transform().position();
  const engine::Vec3 home{at.x, at.y, 1.5f};
  piece->transform().SetPosition(home);
  const engine::Vec3 followerHome = follower->transform().position();
  drag().settings.returnsToItsDepth = true;
  drag().settings.follower = [&](engine::GameObject& p) {
    return &p == piece ? follower : nullptr;
  };

  Hold("Answer1", Nowhere());
  const engine::Vec3 held = piece->transform().position();
  EXPECT_NE(held, home);
  EXPECT_EQ(held.z, 0);
  EXPECT_EQ(follower->transform().position(), held + (followerHome - home));
  app.PointerUp(Nowhere());
  app.Frame();
  EXPECT_EQ(piece->transform().position(), home);
  EXPECT_EQ(follower->transform().position(), followerHome);
  EXPECT_EQ(drag().pickedUpAt(), home);

  drag().settings.returnsToItsDepth = false;
  ASSERT_TRUE(child.DragTo(Path("Answer1"), {8.8f, -4.6f, 0}));
  const engine::Vec3 back{home.x, home.y, 0};
  EXPECT_EQ(piece->transform().position(), back);
  EXPECT_EQ(follower->transform().position(), back + (followerHome - home));
}

// The shake of a miss can be given to one object of the scene's choosing, whatever was hit.
TEST_F(DragGestureSettings, AShakeGoesToTheObjectSetForIt) {
  drag().settings.wrongTarget = Feedback::kSoundThenShake;
  drag().settings.shaken = Obj("Question3");
  ASSERT_TRUE(child.Drag(Path("Answer1"), Path("Question2")));
  EXPECT_EQ(Wrongs(), 1);
  EXPECT_TRUE(Shook("Question3"));
  EXPECT_FALSE(Shook("Question2"));
}

// With the name kept after a drop, a later tap on a target holds nothing and is silent, while
// a tap on any other object, or on a target before any pick-up, sounds wrong.
TEST_F(DragGestureSettings, ATapOnATargetIsSilentOnlyWhileANameIsKept) {
  drag().settings.nothingHeld = NothingHeld::kSoundOffTarget;
  drag().settings.keepNameAfterDrop = true;
  ASSERT_TRUE(child.Tap(Path("Question1")));
  EXPECT_EQ(Wrongs(), 1);
  ASSERT_TRUE(child.DragTo(Path("Answer1"), {8.8f, -4.6f, 0}));
  ASSERT_EQ(drag().heldName(), "Answer1");
  ASSERT_TRUE(child.Tap(Path("Question1")));
  EXPECT_EQ(Wrongs(), 1);
  EXPECT_FALSE(Shook("Question1"));
  ASSERT_TRUE(child.Tap(Path("Answer2")));
  EXPECT_EQ(Wrongs(), 1) << "a press on a picture picks it up";
  drag().settings.excluded = {"Answer2"};
  ASSERT_TRUE(child.Tap(Path("Answer2")));
  EXPECT_EQ(Wrongs(), 2);
  for (bool placed : PreMaths2::correct) EXPECT_FALSE(placed);
}

// A piece held when input closes (the instruction panel opened mid-drag) goes home at the next
// pick-up instead of being left behind without its collider.
TEST_F(DragGestureSettings, APieceLeftHeldGoesHomeAtTheNextPickUp) {
  const engine::Vec3 home = Obj("Answer1")->transform().position();
  bool open = true;
  drag().settings.inputGuard = [&] { return open; };
  Hold("Answer1", Nowhere());
  open = false;
  app.PointerUp(Nowhere());
  app.Frame();
  open = true;
  ASSERT_TRUE(child.Drag(Path("Answer2"), Path("Question2")));
  EXPECT_TRUE(PreMaths2::correct[1]);
  EXPECT_NEAR(Obj("Answer1")->transform().position().x, home.x, 1e-4);
  EXPECT_TRUE(Obj("Answer1")->Get<engine::BoxCollider2D>()->enabled());
}

}  // namespace
}  // namespace lumora
