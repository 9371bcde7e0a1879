// Screens a caregiver reaches that cannot show what they are for (no connection, not built
// yet) say so, and Back leads to where the caregiver came from. All by taps, from home.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/text.h"
#include "tests/support/backend_test_app.h"
#include "tests/support/stand_in_server.h"

namespace lumora {
namespace {

using testing::BackendStart;
using testing::BackendTestApp;
using testing::StandInBackend;

// A missing object, one that is hidden, one without a Text and one with other words all give
// false, so a failed check does not tell which it was. The text must match whole, not in part.
bool Shows(testing::TestApp& app, const std::string& path, const std::string& text) {
  engine::GameObject* go = app.Find("Main:Canvas/" + path);
  auto* t = go && go->activeInHierarchy() ? go->Get<engine::Text>() : nullptr;
  return t && t->text == text;
}

// Each app in these tests starts here, since the taps that follow need HomePanel on. An ASSERT in
// a helper ends the helper only, not the test that called it.
void ToHome(testing::TestApp& app) {
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("HomePanel"); }, 15));
  app.Step(0.5);
}

void ToLibrary(testing::TestApp& app) {
  ASSERT_TRUE(app.Tap("Main:Canvas/HomePanel/Library"));
  app.Step(1);
  ASSERT_TRUE(app.PanelOn("LibraryPanel"));
}

TEST(VideoListOffline, SaysVideosNeedAConnectionAndBackReturnsToTheCategories) {
  StandInBackend backend;
  BackendStart start;
  {
    testing::StandInServer closed;  // a loopback port that refuses connections once closed
    // The port is copied while the server still lives; the end of this block destroys it before
    // the app is built, so the url is well formed but nobody answers there.
    start.backendUrl = "http://127.0.0.1:" + std::to_string(closed.port()) + "/";
  }
  BackendTestApp app(backend, start);
  ToHome(app);
  ToLibrary(app);
  // The Videos row lies under ViewLessons, so the library's tab has to be switched before the row
  // is tapped.
  ASSERT_TRUE(app.Tap("Main:Canvas/LibraryPanel/TabSwitch"));
  app.Step(0.5);
  ASSERT_TRUE(app.TapInList("Main:Canvas/LibraryPanel/ViewLessons/Content/Videos"));
  app.Step(1);
  ASSERT_TRUE(app.PanelOn("CategoryPanel"));
  ASSERT_TRUE(app.Tap("Main:Canvas/CategoryPanel/Categories/Tiles/Animals"));
  ASSERT_TRUE(app.PanelOn("ObjectsPanel"));
  // ObjectsPanel is on right after the tap, before the outcome of the request is known, so the
  // message is looked for only once the app has settled.
  ASSERT_TRUE(app.Settle());
  EXPECT_TRUE(Shows(app, "ObjectsPanel/Offline", "Videos need a connection"));
  // The message alone is not enough: with Loading still on, the caregiver would go on waiting.
  EXPECT_FALSE(app.PanelOn("Loading"));
  EXPECT_FALSE(app.Screenshot("video-list-offline").empty());
  ASSERT_TRUE(app.Tap("Main:Canvas/ObjectsPanel/ButtonBack"));
  app.Step(0.5);
  EXPECT_TRUE(app.PanelOn("CategoryPanel"));
  EXPECT_FALSE(app.PanelOn("ObjectsPanel"));
}

// A screen still to come, reached by its taps, and the screen its back leads to.
struct UnbuiltCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture; what they need comes
  // through the app argument.
  void (*reach)(testing::TestApp&);
  const char* panel;
  const char* cameFrom;
};

// GoogleTest finds this by argument type; without it a failure would print the raw bytes of the
// struct.
void PrintTo(const UnbuiltCase& c, std::ostream* os) { *os << c.name; }

void ToParentsCorner(testing::TestApp& app) {
  ASSERT_TRUE(app.Tap("Main:Canvas/HomePanel/ParentCorner"));
  app.Step(1);
  ASSERT_TRUE(app.PanelOn("ParentCornerPanel"));
}

// A further screen needs only a row here. Its name becomes part of the test's name, so it must be
// unique and hold letters and digits only.
const UnbuiltCase kUnbuilt[] = {
    {"DemonstrationVideos",
     [](testing::TestApp& app) {
       ToParentsCorner(app);
       ASSERT_TRUE(app.Tap("Main:Canvas/ParentCornerPanel/Resources"));
       app.Step(1);
     },
     "DMListPanel", "ParentCornerPanel"},
};

class UnbuiltScreen : public ::testing::TestWithParam<UnbuiltCase> {};

TEST_P(UnbuiltScreen, SaysItIsComingSoonAndBothBacksReturnWhereItWasOpened) {
  const UnbuiltCase& c = GetParam();
  const std::string panel = c.panel;
  // Each way back gets an app of its own, started from home, so the second pass does not depend on
  // where the first one ended.
  for (const bool backKey : {false, true}) {
    testing::TestApp app;
    ToHome(app);
    c.reach(app);
    ASSERT_TRUE(app.PanelOn(panel)) << c.name;
    EXPECT_TRUE(Shows(app, panel + "/Message", "This page is coming soon"));
    if (backKey) {
      app.PressBack();
    } else {
      EXPECT_FALSE(app.Screenshot(std::string("coming-soon-") + c.name).empty());
      ASSERT_TRUE(app.Tap("Main:Canvas/" + panel + "/ButtonBack"));
    }
    app.Step(0.5);
    EXPECT_FALSE(app.PanelOn(panel));
    EXPECT_TRUE(app.PanelOn(c.cameFrom)) << c.name << (backKey ? " by the back key" : "");
    // Going back one step too far would also close the panel, so home is ruled out as well.
    EXPECT_FALSE(app.PanelOn("HomePanel"));
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, UnbuiltScreen, ::testing::ValuesIn(kUnbuilt),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumora
