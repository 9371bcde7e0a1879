/*
 * Plays the spinner lesson through a running test app: a spinner is opened from its menu or by
 * launcher string, spun by taps, and checked against the slice the wheel chose as its target. The
 * fixture waits for the wheel to be set up before a test touches it, and Spin() carries one press
 * through to the stop and returns the picture shown. The remaining test loads the scene alone and
 * checks the spinner tables against the asset catalogue.
 */
#include "app/caregiver/lessons/spinners.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/core/lesson_launcher.h"
#include "app/core/panel_navigation.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/support/child.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::Child;
using testing::TestApp;

long Count(const std::vector<std::string>& clips, const std::string& clip) {
  return std::count(clips.begin(), clips.end(), clip);
}

// A spinner opened from its menu; the class-wide generator is seeded for every test.
class SpinnerLesson : public ::testing::Test {
 protected:
  // Null while the scene is not loaded; tests fetch it again after a scene change instead of
  // keeping the pointer.
  Spinners* wheel() {
    engine::Scene* s = app.scenes().Get(Spinners::kSceneName);
    return s ? s->FindFirst<Spinners>() : nullptr;
  }
  // Waits for ready() and not just for the component, because the wheel, arrow and Spin button are
  // switched off in the scene until the set-up has run.
  void Open(int n) {
    child.ReachHome();
    app.navigation().OpenParentCornerPanel();  // past the parental gate
    ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("ParentCornerPanel"); }));
    app.navigation().OpenCategorySpinnersPanel();
    ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(kMenu); }));
    ASSERT_TRUE(child.Tap(std::string(kMenu) + "/Tiles/Content/Tile_spinner" + std::to_string(n)));
    ASSERT_TRUE(app.StepUntil([&] { return wheel() && wheel()->ready(); }))
        << "the wheel was never set up";
  }
  std::string Big() {
    const auto& s = wheel()->picture->Get<engine::SpriteRenderer>()->sprite;
    return s ? s->key : "";
  }
  // The picture sits on the slice's first child. The renderer on the slice itself is a separate
  // one, which the first test checks for being enabled.
  std::string SliceKey(int i) {
    const auto& s = wheel()->slices[i]->Child(0)->Get<engine::SpriteRenderer>()->sprite;
    return s ? s->key : "";
  }
  // Presses Spin and waits for the wheel to stop; the picture it stopped at.
  std::string Spin() {
    // EXPECT and not ASSERT throughout: gtest's fatal assertions return without a value, so they
    // do not compile in a function that returns a string.
    EXPECT_TRUE(child.Tap("Spinners:Spin"));
    EXPECT_TRUE(wheel()->isSpinning);
    EXPECT_FALSE(wheel()->instructionTitle->gameObject().activeSelf());
    EXPECT_TRUE(app.StepUntil([&] { return !wheel()->isSpinning; }, 20));
    return Big();
  }
  static constexpr const char* kMenu = "CategorySpinnersPanel";
  TestApp app;
  Child child{app};
};

TEST_F(SpinnerLesson, EightSpinsShowEverySliceOnceAndTheNinthPressEndsWithVictory) {
  Open(1);
  const auto& options = wheel()->_activities[0].options;
  std::set<std::string> onWheel;
  for (int i = 0; i < Spinners::kSlices; ++i) onWheel.insert(SliceKey(i));
  // The wheel takes the first eight options. Comparing sets leaves their order on the slices free.
  EXPECT_EQ(onWheel, std::set<std::string>(options.begin(), options.begin() + 8));
  std::set<std::string> shown;
  for (int spin = 1; spin <= Spinners::kSlices; ++spin) {
    const double start = app.engine().time().time;
    const std::string picture = Spin();
    // At least a second fast, then the slowing frames, and it stops on its slice.
    EXPECT_GE(app.engine().time().time - start, 1.0 + 7.0 / 60);
    // A plain difference with no wrap at a full turn: 359.5 against 0.2 would fail, so both angles
    // must be given within the same turn.
    EXPECT_LT(std::abs(wheel()->WheelAngle() - wheel()->targetAngle), 1.0f);
    EXPECT_EQ(picture, SliceKey(wheel()->targetSliceIndex));
    // insert() reports false for a picture already in the set, so a repeat fails at the spin where
    // it happens.
    EXPECT_TRUE(shown.insert(picture).second) << picture << " came twice";
    EXPECT_TRUE(
        wheel()->slices[wheel()->targetSliceIndex]->Get<engine::SpriteRenderer>()->enabled());
    EXPECT_TRUE(wheel()->instructionTitle->gameObject().activeSelf());
    EXPECT_EQ(wheel()->instructionTitle->text, "What sound does it make?");
    EXPECT_EQ(wheel()->spinNumber, spin);
  }
  // Eight different pictures that equal the wheel's set mean every slice came up exactly once.
  EXPECT_EQ(shown, onWheel);
  EXPECT_EQ(Count(app.playedClips(), "victory"), 0);
  ASSERT_TRUE(child.Tap("Spinners:Spin"));
  // Presses while the lesson closes change nothing: the close runs once.
  app.Step(0.1);
  ASSERT_TRUE(child.Tap("Spinners:Spin"));
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(Spinners::kSceneName); }, 3));
  // Counted after the scene has gone, when a second close would have had its chance to play the
  // clip again.
  EXPECT_EQ(Count(app.playedClips(), "victory"), 1);
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(kMenu); }, 2));
  EXPECT_EQ(app.lessons().spinnerCategory, "");
}

TEST_F(SpinnerLesson, PressesWhileItTurnsAndOffTheButtonDoNothing) {
  Open(9);
  // Tapped directly, since Spin() would only return once the wheel had stopped.
  ASSERT_TRUE(child.Tap("Spinners:Spin"));
  const int target = wheel()->targetSliceIndex;
  app.Step(0.3);
  ASSERT_TRUE(child.Tap("Spinners:Spin"));  // while it turns
  // The target is already set when the first press returns; the second press must not draw
  // another.
  EXPECT_EQ(wheel()->targetSliceIndex, target);
  ASSERT_TRUE(app.StepUntil([&] { return !wheel()->isSpinning; }, 20));
  // Still 1 after the stop, so the press made during the turn was neither counted nor kept for
  // later.
  EXPECT_EQ(wheel()->spinNumber, 1);
  // Off the button: on the wheel's rim, and on the big picture.
  app.TapScreen({300, 300});
  ASSERT_TRUE(child.Tap("Spinners:Picture"));
  app.Step(0.5);
  EXPECT_FALSE(wheel()->isSpinning);
  EXPECT_EQ(wheel()->spinNumber, 1);
  if (std::getenv("LUMORA_SCREENSHOTS")) {
    ASSERT_TRUE(child.Tap("Spinners:Spin"));
    app.Step(0.5);
    EXPECT_TRUE(app.DrawFrame());
  }
}

TEST_F(SpinnerLesson, TheBackKeyLeavesWhileTheWheelTurns) {
  Open(2);
  ASSERT_TRUE(child.Tap("Spinners:Spin"));
  app.Step(0.2);
  child.PressBack();
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(Spinners::kSceneName); }, 2));
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(kMenu); }, 2));
  // Victory belongs to finishing all the spins, not to leaving early.
  EXPECT_EQ(Count(app.playedClips(), "victory"), 0);
}

TEST_F(SpinnerLesson, TheSpinnerStringChoosesExactlyAndAnyOtherPlaysTheFirst) {
  child.ReachHome();
  // Strings match whole and by case: "spinner35" finds its own question, while "spinner36" and
  // "Spinner8" fall back to the first spinner's. An unknown narrative string, by contrast, leaves
  // its lesson empty.
  const std::pair<const char*, const char*> cases[] = {{"spinner35", "Where does it go?"},
                                                       {"spinner8", "When do you feel like this?"},
                                                       {"spinner36", "What sound does it make?"},
                                                       {"Spinner8", "What sound does it make?"},
                                                       {"", "What sound does it make?"}};
  for (const auto& [string, question] : cases) {
    app.lessons().OpenSpinners(string);
    ASSERT_TRUE(app.StepUntil([&] { return wheel() && wheel()->ready(); })) << string;
    EXPECT_EQ(wheel()->_activities[0].question, question) << string;
    wheel()->Back();
    // The old scene must be gone before the next round, or wheel() could find the last lesson,
    // already ready, and the question read would be the wrong one.
    ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(Spinners::kSceneName); }, 2));
  }
}

TEST(SpinnerContent, EverySpinnerHasEightPicturesTheCatalogueHolds) {
  TestApp app;
  ASSERT_TRUE(app.LoadScene(Spinners::kSceneName));
  Spinners* s = app.scenes().Get(Spinners::kSceneName)->FindFirst<Spinners>();
  // The wheel, the arrow and Spin wait in the scene, switched off, for the set-up.
  for (engine::GameObject* go : {s->spinnerWheel, s->spinnerArrow, s->spin}) {
    EXPECT_FALSE(go->activeSelf()) << go->name();
  }
  EXPECT_EQ(s->spin->name(), Spinners::kSpinName);
  ASSERT_EQ(s->sliceAngles.size(), 8u);
  const auto& index = app.engine().service<engine::AssetCatalogue>().index();
  for (int k = 0; k < Spinners::kSpinners; ++k) {
    // Slot 0 holds spinner1, hence k + 1 in the messages.
    const auto& list = s->_activitiesSpinner[static_cast<std::size_t>(k)];
    ASSERT_EQ(list.size(), 1u) << k + 1;
    // Fewer than eight would leave slices without a picture; more is allowed.
    EXPECT_GE(list[0].options.size(), 8u) << k + 1;
    EXPECT_FALSE(list[0].question.empty());
    // Checks the options past the eighth too, although the wheel shows only the first eight.
    for (const std::string& key : list[0].options) {
      EXPECT_TRUE(index.Find(key)) << "spinner" << k + 1 << ": " << key;
    }
  }
}

}  // namespace
}  // namespace lumora
