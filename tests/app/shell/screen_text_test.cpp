// Screens whose texts were found clipped or hidden, drawn at the reference size and at a
// smaller screen, reached by taps where a caregiver or child would tap.
#include <gtest/gtest.h>

#include <string>

#include "app/backend/panels/account_panel.h"
#include "app/core/media_speech.h"
#include "app/core/panel_navigation.h"
#include "tests/support/backend_test_app.h"
#include "tests/support/stand_in_backend.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::BackendStart;
using testing::BackendTestApp;
using testing::StandInBackend;

// Each test body runs once for each screen size in the list at the end, so a test drives its
// screens the same way at both sizes and ends each screen with a drawn frame.
class ScreenText : public ::testing::TestWithParam<engine::ScreenSize> {
 protected:
  std::string Name(const std::string& screen) const {
    return screen + "-" + std::to_string(GetParam().width) + "x" +
           std::to_string(GetParam().height);
  }
  // Home being on is not enough to draw from: the animations arrive later, so the second wait
  // holds until their flag is set, and the last half second lets home settle. It returns void
  // because the ASSERT macros need that.
  static void ToHome(testing::TestApp& app) {
    ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("HomePanel"); }, 15));
    ASSERT_TRUE(app.StepUntil([&] { return app.media().downloadedAnimations; }, 60));
    app.Step(0.5);
  }
};

TEST_P(ScreenText, ParentsCornerAndContactPopup) {
  testing::TestApp app(GetParam());
  ToHome(app);
  ASSERT_TRUE(app.Tap("Main:Canvas/HomePanel/ParentCorner"));
  app.Step(1);
  ASSERT_TRUE(app.PanelOn("ParentCornerPanel"));
  EXPECT_TRUE(app.DrawFrame());
  // The menu button is on home, so the corner is closed and given half a second before the next
  // tap.
  app.navigation().CloseParentsCorner();
  app.Step(0.5);
  ASSERT_TRUE(app.Tap("Main:Canvas/HomePanel/ButtonMenu"));
  app.Step(0.8);
  ASSERT_TRUE(app.Tap("Main:Canvas/MenuPanel/Card/Contact"));
  app.Step(0.8);
  ASSERT_TRUE(app.PanelOn("PopupPanel"));
  EXPECT_TRUE(app.DrawFrame());
}

// Goes straight past the splash and opens the maths menu by a navigation call, so it waits for
// neither the video nor the animations.
TEST_P(ScreenText, SetGridAndLevelMap) {
  testing::TestApp app(GetParam());
  app.navigation().SplashScreenFinished();
  app.navigation().OpenCategoryMathsPanel();
  app.Step(0.5);
  ASSERT_TRUE(
      app.Tap("Main:Canvas/CategoryMathsPanel/Levels/Content/LevelAdditionUsingObjects/Toggle"));
  app.Step(1.5);
  EXPECT_TRUE(app.DrawFrame());
  app.navigation().CloseCategoryMathsPanel();
  // The category is set before the panel goes active, so code that runs on activation already
  // finds it.
  app.navigation().selectedCategory = "Animals";
  app.navigation().objectsPanel->SetActive(true);
  app.Step(0.5);
  ASSERT_TRUE(app.Tap("Main:Canvas/ObjectsPanel/ButtonGames"));
  app.Step(1);
  ASSERT_TRUE(app.PanelOn("LevelPanel"));
  EXPECT_TRUE(app.DrawFrame());
}

TEST_P(ScreenText, AccountPanelsOffline) {
  StandInBackend backend;
  BackendStart start;
  start.backendUrl = "http://192.0.2.10/";  // refused before any request: no connection
  start.size = GetParam();
  BackendTestApp app(backend, start);
  ToHome(app);
  app.navigation().OpenLogin();
  app.Step(0.6);
  app.Fill("LoginPanel/Card/Email", "ann@example.org");
  app.Fill("LoginPanel/Card/Password", "secret-words");
  app.TapCanvas("LoginPanel/Card/LoginButton");
  // The message is read only once the attempt has settled; read sooner, it could still be the text
  // from before the tap.
  ASSERT_TRUE(app.Settle());
  ASSERT_EQ(app.Message("LoginPanel"), std::string(AccountPanel::kNoConnectionText));
  EXPECT_TRUE(app.DrawFrame());
  app.navigation().LoginToRegister();
  app.Step(0.6);
  app.Fill("RegisterPanel/Card/Name", "Ann");
  app.Fill("RegisterPanel/Card/Email", "ann@example.org");
  // The confirming address equals the first one, so the attempt ends in the no-connection message
  // expected below.
  app.Fill("RegisterPanel/Card/ConfirmEmail", "ann@example.org");
  app.Fill("RegisterPanel/Card/Password", "secret-words");
  app.TapCanvas("RegisterPanel/Card/RegisterButton");
  ASSERT_TRUE(app.Settle());
  ASSERT_EQ(app.Message("RegisterPanel"), std::string(AccountPanel::kNoConnectionText));
  EXPECT_TRUE(app.DrawFrame());
  app.navigation().CloseRegister();
  app.Step(0.6);
  app.navigation().OpenForgotPassword();
  app.Step(0.6);
  EXPECT_TRUE(app.DrawFrame());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenText,
                         ::testing::Values(engine::ScreenSize{1920, 1080},
                                           engine::ScreenSize{1280, 720}),
                         [](const auto& info) {
                           // Names a case by its size, such as 1280x720. Test names may hold only
                           // letters, digits and underscores here, and each must differ.
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace lumora
