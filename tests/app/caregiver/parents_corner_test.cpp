// The parents' corner, its parental gate before services, and the services page, by taps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/core/lesson_launcher.h"
#include "app/core/media_speech.h"
#include "app/core/panel_navigation.h"
#include "app/core/progress.h"
#include "app/motion/moving_ui.h"
#include "app/store/my_flashcards_options.h"
#include "engine/core/rect_transform.h"
#include "engine/platform/platform.h"
#include "engine/settings/settings.h"
#include "tests/app/caregiver/caregiver_screens.h"

namespace lumora {
namespace {

using testing::Child;
using testing::TestApp;
using testing::TextOf;

const char* const kBack = "Main:Canvas/ParentCornerPanel/ButtonBack";

// Compares the current anchored position with the MovingUI's own in position, each axis within one
// unit, so a remainder of the slide's easing still counts as arrived. The object must exist and
// carry a MovingUI, since both pointers are used as they come.
bool SlidIn(TestApp& app, const std::string& path) {
  engine::GameObject* go = app.Find(path);
  auto* move = go->Get<MovingUI>();
  const engine::Vec2 at = go->rectTransform()->anchoredPosition;
  return std::abs(at.x - move->inPosition().x) < 1 && std::abs(at.y - move->inPosition().y) < 1;
}

// Starts each test from the corner, opened by a tap from home with its back button at rest. A
// fatal failure in SetUp makes gtest skip the test body, so the tests may take this state for
// granted.
class Corner : public ::testing::Test {
 protected:
  void SetUp() override {
    child.ReachHome();
    ASSERT_TRUE(child.Tap("HomePanel/ParentCorner"));
    app.Step(0.6);
    ASSERT_TRUE(app.PanelOn("ParentCornerPanel"));
    ASSERT_TRUE(SlidIn(app, kBack));
  }
  // Through the gate, as a grown-up: the services page.
  void PassTheGate() {
    // The half-second steps after each panel comes on give it time to settle before the next tap.
    // A failed ASSERT returns from this helper alone; the calling test goes on with its next line.
    ASSERT_TRUE(child.Tap("ParentCornerPanel/Services"));
    ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("ParentLockPanel"); }, 1));
    app.Step(0.5);
    ASSERT_TRUE(child.Tap("ParentLockPanel/Card/Answer"));
    ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("ServicesPanel"); }, 2));
    app.Step(0.5);
  }
  // Declared before child, whose initializer takes app: members are built in this order.
  TestApp app;
  Child child{app};
};

TEST_F(Corner, TheServicesGateOpensOverTheStillCornerAndARightAnswerOpensServicesOnce) {
  EXPECT_TRUE(app.DrawFrame());
  ASSERT_TRUE(child.Tap("ParentCornerPanel/Services"));
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("ParentLockPanel"); }, 1));
  app.Step(0.5);
  EXPECT_TRUE(app.PanelOn("ParentCornerPanel"));
  EXPECT_TRUE(SlidIn(app, kBack));  // nothing of the corner slid
  // The gate's purpose is held here while it is open. It is empty again after a right answer, and
  // also after the back key closes the gate.
  EXPECT_EQ(app.navigation().parentLockInfo, "PermissionOpenServices");
  EXPECT_EQ(TextOf(app, "Main:Canvas/ParentLockPanel/Card/InfoText"),
            "To open services, answer the following question");
  EXPECT_TRUE(app.DrawFrame());
  // A wrong answer: the gate stays up over the corner and services stay off.
  ASSERT_TRUE(child.Tap("ParentLockPanel/Card/Option2"));
  app.Step(0.6);
  EXPECT_TRUE(app.PanelOn("ParentLockPanel"));
  EXPECT_TRUE(app.PanelOn("ParentCornerPanel"));
  EXPECT_FALSE(app.PanelOn("ServicesPanel"));
  // Two quick right taps: the second finds the purpose spent.
  ASSERT_TRUE(child.Tap("ParentLockPanel/Card/Answer"));
  ASSERT_TRUE(child.Tap("ParentLockPanel/Card/Answer"));
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("ServicesPanel"); }, 2));
  // StepUntil stops as soon as the services panel is on; this second lets the corner and the gate
  // leave and the new back button finish its slide.
  app.Step(1);
  EXPECT_FALSE(app.PanelOn("ParentCornerPanel"));
  EXPECT_FALSE(app.PanelOn("ParentLockPanel"));
  EXPECT_EQ(app.navigation().parentLockInfo, "");
  EXPECT_TRUE(SlidIn(app, "Main:Canvas/ServicesPanel/ButtonBack"));
  EXPECT_TRUE(app.DrawFrame());
}

TEST_F(Corner, TheBackKeyClosesTheGateAloneAndLeavesServicesForTheCornerNeverQuitting) {
  ASSERT_TRUE(testing::CharactersArrived(app));
  // The gate ignores the back key while this list is empty, as the next test shows, so the key may
  // be pressed only once it is filled.
  ASSERT_TRUE(app.StepUntil([&] { return !app.media().owlIdleAnimation.empty(); }, 30));
  ASSERT_TRUE(child.Tap("ParentCornerPanel/Services"));
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("ParentLockPanel"); }, 1));
  app.Step(0.5);
  app.PressBack();
  app.Step(0.6);
  EXPECT_FALSE(app.PanelOn("ParentLockPanel"));
  EXPECT_TRUE(app.PanelOn("ParentCornerPanel"));
  EXPECT_EQ(app.navigation().parentLockInfo, "");
  EXPECT_TRUE(SlidIn(app, kBack));

  PassTheGate();
  app.PressBack();
  // Brackets the half-second delay: at 0.3 s the page must still be on, and after 0.4 s more, at
  // 0.7 s, it must be gone.
  app.Step(0.3);
  EXPECT_TRUE(app.PanelOn("ServicesPanel")) << "leaves after half a second";
  app.Step(0.4);
  EXPECT_FALSE(app.PanelOn("ServicesPanel"));
  EXPECT_TRUE(app.PanelOn("ParentCornerPanel"));
  EXPECT_FALSE(app.engine().quitRequested());
  app.Step(0.3);
  EXPECT_TRUE(SlidIn(app, kBack));  // the corner's back button is in again
  app.PressBack();
  app.Step(0.7);
  EXPECT_FALSE(app.PanelOn("ParentCornerPanel"));
  EXPECT_TRUE(app.PanelOn("HomePanel"));
  EXPECT_FALSE(app.engine().quitRequested());
}

TEST_F(Corner, TheGateLeavesTheBackKeyAloneUntilTheOwlHasArrived) {
  // The whole download first, so that nothing refills the list taken away below.
  ASSERT_TRUE(app.StepUntil([&] { return app.media().downloadedAnimations; }, 60));
  // Plain auto makes a copy, so the clear below doesn't empty it and the list can be put back
  // later.
  const auto owl = app.media().owlIdleAnimation;
  app.media().owlIdleAnimation.clear();  // as before the download delivered it
  ASSERT_TRUE(child.Tap("ParentCornerPanel/Services"));
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("ParentLockPanel"); }, 1));
  app.Step(0.5);
  app.PressBack();
  app.Step(0.6);
  EXPECT_TRUE(app.PanelOn("ParentLockPanel"));
  EXPECT_TRUE(app.PanelOn("ParentCornerPanel")) << "nor does the corner take it";
  // With the list restored the same key closes the gate, which shows that the list alone made the
  // difference.
  app.media().owlIdleAnimation = owl;
  app.Step(0.1);
  app.PressBack();
  app.Step(0.6);
  EXPECT_FALSE(app.PanelOn("ParentLockPanel"));
  EXPECT_TRUE(app.PanelOn("ParentCornerPanel"));
}

TEST_F(Corner, EachServicesButtonOpensItsConfiguredAddress) {
  PassTheGate();
  const engine::Settings& s = app.engine().service<engine::Settings>();
  // A reference to the live list, so its size after a tap includes the address just opened; the
  // count to compare with has to be taken before the tap.
  const auto& opened = app.engine().service<engine::Platform>().openedUrls();
  struct Case {
    const char* button;
    std::string address;
  };
  // The expected addresses come from the settings, so a change of configuration needs no change
  // here.
  for (const Case& c : {Case{"Website", s.websiteUrl}, Case{"Services", s.servicesUrl},
                        Case{"Contact", "mailto:" + s.contactEmail}}) {
    const std::size_t before = opened.size();
    ASSERT_TRUE(child.Tap(std::string("ServicesPanel/") + c.button));
    app.Frame();
    ASSERT_EQ(opened.size(), before + 1) << c.button;
    EXPECT_EQ(opened.back(), c.address);
    EXPECT_TRUE(app.PanelOn("ServicesPanel"));
  }
  // The comparison above would also hold if the setting and the opened address were both empty;
  // this rules that out for services.
  EXPECT_FALSE(s.servicesUrl.empty());
}

// A corner tile: whether the back button slides out for it, the wait, and what comes on.
struct HandOverCase {
  // Serves both as the object's name in the tap path and as the test's name suffix, so it must
  // keep to characters gtest accepts in test names.
  const char* tile;
  bool slides;
  double wait;
  const char* panel;  // the panel that comes on, or "" for a lesson scene
  const char* scene;  // the lesson scene that loads, or ""
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of the struct;
// failures then show the tile's name instead of raw bytes.
void PrintTo(const HandOverCase& c, std::ostream* os) { *os << c.tile; }

// Each row fills either panel or scene and leaves the other empty. The two flashcard tiles load
// the same scene and differ in what happens to the saved selection.
const HandOverCase kHandOvers[] = {
    {"Resources", true, 0.25, "DMListPanel", ""},
    {"SocialNarratives", true, 0.5, "CategorySocialNarrativesPanel", ""},
    {"Spinners", true, 0.5, "CategorySpinnersPanel", ""},
    {"Affirmations", true, 0.25, "", "Affirmations"},
    {"PositiveQuotes", true, 0.25, "", "PositiveQuotes"},
    {"MyFlashcards", true, 0.25, "", "MyFlashcards"},
    {"EditFlashcards", true, 0.25, "", "MyFlashcards"},
};

class CornerHandOver : public Corner, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(CornerHandOver, SlidesItsBackButtonWaitsThenOpensItsDestination) {
  const HandOverCase& c = GetParam();
  if (*c.scene) app.StandInScene(c.scene);
  // Two entries as a marker: EditFlashcards must empty the selection, and the other tiles must
  // leave both in place.
  app.progress().myFlashcardsSelected.resize(2);
  const double start = app.now();
  ASSERT_TRUE(child.Tap("ParentCornerPanel/" + std::string(c.tile)));
  // The tap may itself use up time, so that is taken off the step below and the check lands 0.1 s
  // before the wait ends. With a wait of 0.25 s and a tap of 0.05 s, the step is 0.1 s.
  const double tapped = app.now() - start;
  app.Step(c.wait - 0.1 - tapped);
  if (c.slides) {
    EXPECT_FALSE(SlidIn(app, kBack));
  }
  EXPECT_TRUE(app.PanelOn("ParentCornerPanel")) << "not before its wait";
  if (*c.scene) {
    ASSERT_TRUE(app.StepUntil([&] { return app.SceneLoaded(c.scene); }, 2));
  } else {
    ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(c.panel); }, 1));
    // The corner may still be on at the moment the new panel appears, so it gets a little longer
    // to leave.
    app.Step(0.2);
    EXPECT_FALSE(app.PanelOn("ParentCornerPanel"));
  }
  const bool edited = std::string(c.tile) == "EditFlashcards";
  EXPECT_EQ(app.progress().myFlashcardsSelected.size(), edited ? 0u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Tiles, CornerHandOver, ::testing::ValuesIn(kHandOvers),
                         [](const auto& info) { return std::string(info.param.tile); });

TEST_F(Corner, ALessonTileTappedTwiceOpensItsLessonOnce) {
  app.StandInScene("Affirmations");
  ASSERT_TRUE(child.Tap("ParentCornerPanel/Affirmations"));
  ASSERT_TRUE(child.Tap("ParentCornerPanel/Affirmations"));
  ASSERT_TRUE(app.StepUntil([&] { return app.SceneLoaded("Affirmations"); }, 2));
  // The wait above ends at the first load; a second copy set off by the second tap would have this
  // long to appear before the count.
  app.Step(1);
  int loaded = 0;
  // The comparison adds 1 for each loaded scene of that name, so a duplicate would give 2.
  for (const auto& scene : app.scenes().scenes()) loaded += scene->name() == "Affirmations";
  EXPECT_EQ(loaded, 1);
  app.lessons().CloseAffirmations("Affirmations");
  app.Step(1);
  EXPECT_FALSE(app.SceneLoaded("Affirmations"));
  EXPECT_TRUE(app.PanelOn("ParentCornerPanel"));
}

TEST_F(Corner, ReturnsFromTheMenusSlideTheBackButtonInAgain) {
  for (const char* tile : {"SocialNarratives", "Spinners"}) {
    ASSERT_TRUE(child.Tap(std::string("ParentCornerPanel/") + tile));
    // Longer than the 0.5 s both menus wait in the table above, so the corner has gone before the
    // back key is pressed.
    app.Step(1);
    ASSERT_FALSE(app.PanelOn("ParentCornerPanel")) << tile;
    app.PressBack();
    app.Step(1);
    // Fatal because the next round taps a tile of the corner and needs it on again.
    ASSERT_TRUE(app.PanelOn("ParentCornerPanel")) << tile;
    EXPECT_TRUE(SlidIn(app, kBack)) << tile;
  }
}

}  // namespace
}  // namespace lumora
