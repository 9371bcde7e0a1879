// The account panels and their messages, reached by pointer from the side menu against the
// stand-in backend, and compared with their reference pictures at both screen sizes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/backend_test_app.h"
#include "tests/support/child.h"
#include "tests/support/layout.h"
#include "tests/support/screen_check.h"
#include "tests/support/stand_in_backend.h"

namespace lumora {
namespace {

constexpr const char* kEmail = "sam.parent@example.com";

class AccountScreens : public ::testing::TestWithParam<engine::ScreenSize> {
 protected:
  AccountScreens() {
    backend.AddAccount(kEmail, "right-words");
    testing::BackendStart start;
    start.size = GetParam();
    app = std::make_unique<testing::BackendTestApp>(backend, start);
    child = std::make_unique<testing::Child>(*app);
    testing::SeedDraws(*app);
  }
  // Taps what opens a main-scene panel and waits until the panel is on and has slid in.
  bool Open(const std::string& tap, const std::string& panel, double settle = 0.6) {
    if (!child->Tap(tap)) return false;
    const bool on = app->StepUntil([&] { return app->PanelOn(panel); }, 2);
    EXPECT_TRUE(on) << panel << " never opened";
    app->Step(settle);
    return on;
  }
  // The side menu's sign-in entry, opening the menu first when it is closed.
  bool OpenSignIn() {
    if (!app->PanelOn("MenuPanel") && !Open("HomePanel/ButtonMenu", "MenuPanel", 0.8)) {
      return false;
    }
    return Open("MenuPanel/Card/LoginLogout", "LoginPanel");
  }
  void ExpectScreen(const std::string& name, double settle = 0.6) {
    app->Step(settle);
    EXPECT_SCREEN(*app, name);
  }

  testing::StandInBackend backend;
  std::unique_ptr<testing::BackendTestApp> app;
  std::unique_ptr<testing::Child> child;
};

TEST_P(AccountScreens, SignInRegisterAndReset) {
  child->ReachHome();
  ASSERT_TRUE(app->RunUntil([&] { return app->gm().downloadedAnimations; }, 60));
  ASSERT_TRUE(OpenSignIn());
  ExpectScreen("account-login");
  app->Fill("LoginPanel/Card/Email", kEmail);
  app->Fill("LoginPanel/Card/Password", "wrong-words");
  ASSERT_TRUE(child->Tap("LoginPanel/Card/LoginButton"));
  ASSERT_TRUE(app->Settle());
  // The frames after a request are not compared: how many frames the request takes in real
  // time moves the character's idle animation on by a different amount on each run.
  ASSERT_TRUE(app->Message("LoginPanel"));
  ASSERT_TRUE(Open("LoginPanel/Card/ToRegister", "RegisterPanel"));
  ExpectScreen("account-register");
  app->PressBack();
  ASSERT_TRUE(app->StepUntil([&] { return !app->PanelOn("RegisterPanel"); }, 2));
  app->Step(0.6);
  // The back key leaves the account panels altogether: sign-in is opened again.
  if (!app->PanelOn("LoginPanel")) {
    ASSERT_TRUE(OpenSignIn());
  }
  ASSERT_TRUE(Open("LoginPanel/Card/ForgotPassword", "ForgotPasswordPanel"));
  ExpectScreen("account-reset");
  app->Fill("ForgotPasswordPanel/Card/Email", kEmail);
  ASSERT_TRUE(child->Tap("ForgotPasswordPanel/Card/SendEmailButton"));
  ASSERT_TRUE(app->Settle());
  ASSERT_EQ(app->Message("ForgotPasswordPanel"), "Email sent successfully");
}

INSTANTIATE_TEST_SUITE_P(Sizes, AccountScreens, ::testing::ValuesIn(testing::kLayoutSizes),
                         testing::SizeParamName());

}  // namespace
}  // namespace lumora
