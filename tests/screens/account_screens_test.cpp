// The account panels and their messages, reached by pointer from the side menu against the
// stand-in backend, and compared with their reference pictures at both screen sizes.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/core/account_service.h"
#include "app/core/media_speech.h"
#include "engine/platform/platform.h"
#include "tests/support/backend_test_app.h"
#include "tests/support/child.h"
#include "tests/support/layout.h"
#include "tests/support/screen_check.h"
#include "tests/support/stand_in_backend.h"

namespace lumora {
namespace {

constexpr const char* kEmail = "sam.parent@example.com";
constexpr const char* kPassword = "right-words";

class AccountScreens : public ::testing::TestWithParam<engine::ScreenSize> {
 protected:
  // The app with the account known to the backend and, when given, its login stored.
  explicit AccountScreens(std::optional<LoginData> storedLogin = std::nullopt) {
    const int id = backend.AddAccount(kEmail, kPassword);
    backend.AddRecord(id, "[]");
    testing::BackendStart start;
    start.size = GetParam();
    start.storedLogin = std::move(storedLogin);
    app = std::make_unique<testing::BackendTestApp>(backend, start);
    child = std::make_unique<testing::Child>(*app);
    testing::SeedDraws(*app);
  }
  // Home, with the characters arrived and any request of the start (the silent login)
  // answered.
  void ReachHome() {
    child->ReachHome();
    ASSERT_TRUE(testing::StepAnsweredUntil(
        *app, [&] { return app->media().downloadedAnimations; }, 60));
    ASSERT_TRUE(testing::AwaitReplies(*app));
  }
  // Taps the panel's button and waits, each reply coming on the frame after its request,
  // until the panel's message shows; then the frame once it has stood still.
  void ExpectMessage(const std::string& panel, const std::string& button,
                     const std::string& message, const std::string& name) {
    ASSERT_TRUE(child->Tap(panel + "/Card/" + button));
    ASSERT_TRUE(testing::StepAnsweredUntil(
        *app, [&] { return app->Message(panel).has_value(); }, 5));
    EXPECT_EQ(app->Message(panel), message);
    ExpectScreen(name);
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
  // The back key on an account panel, then sign-in, opened again when the key has left the
  // account panels altogether.
  bool BackToSignIn(const std::string& panel) {
    app->PressBack();
    if (!app->StepUntil([&] { return !app->PanelOn(panel); }, 2)) return false;
    app->Step(0.6);
    return app->PanelOn("LoginPanel") || OpenSignIn();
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
  ASSERT_NO_FATAL_FAILURE(ReachHome());
  ASSERT_TRUE(OpenSignIn());
  ExpectScreen("account-login");
  app->Fill("LoginPanel/Card/Email", kEmail);
  app->Fill("LoginPanel/Card/Password", "wrong-words");
  ASSERT_TRUE(child->Tap("LoginPanel/Card/LoginButton"));
  ASSERT_TRUE(app->Settle());
  // The frames after a request are compared by AccountMessages, whose replies come on a set
  // frame: here the request takes as many frames as it takes in real time.
  ASSERT_TRUE(app->Message("LoginPanel"));
  ASSERT_TRUE(Open("LoginPanel/Card/ToRegister", "RegisterPanel"));
  ExpectScreen("account-register");
  ASSERT_TRUE(BackToSignIn("RegisterPanel"));
  ASSERT_TRUE(Open("LoginPanel/Card/ForgotPassword", "ForgotPasswordPanel"));
  ExpectScreen("account-reset");
  app->Fill("ForgotPasswordPanel/Card/Email", kEmail);
  ASSERT_TRUE(child->Tap("ForgotPasswordPanel/Card/SendEmailButton"));
  ASSERT_TRUE(app->Settle());
  ASSERT_EQ(app->Message("ForgotPasswordPanel"), "Email sent successfully");
}

// Each panel's message after its request, the reply coming on the frame after the request
// so that the animal's idle animation stands at the same frame on every run.
class AccountMessages : public AccountScreens {};

TEST_P(AccountMessages, RefusedSignInRegistrationAndResetThenASentReset) {
  ASSERT_NO_FATAL_FAILURE(ReachHome());
  ASSERT_TRUE(OpenSignIn());
  app->Fill("LoginPanel/Card/Email", kEmail);
  app->Fill("LoginPanel/Card/Password", "wrong-words");
  ASSERT_NO_FATAL_FAILURE(ExpectMessage("LoginPanel", "LoginButton", "Invalid email or password",
                                        "account-login-refused"));
  ASSERT_TRUE(Open("LoginPanel/Card/ToRegister", "RegisterPanel"));
  app->Fill("RegisterPanel/Card/Name", "Ann");
  app->Fill("RegisterPanel/Card/Email", kEmail);
  app->Fill("RegisterPanel/Card/ConfirmEmail", kEmail);
  app->Fill("RegisterPanel/Card/Password", "other-words");
  ASSERT_NO_FATAL_FAILURE(ExpectMessage("RegisterPanel", "RegisterButton",
                                        "This email is already registered",
                                        "account-register-taken"));
  ASSERT_TRUE(Open("RegisterPanel/Card/ToLogin", "LoginPanel"));
  ASSERT_TRUE(Open("LoginPanel/Card/ForgotPassword", "ForgotPasswordPanel"));
  app->Fill("ForgotPasswordPanel/Card/Email", "nobody@example.com");
  ASSERT_NO_FATAL_FAILURE(ExpectMessage("ForgotPasswordPanel", "SendEmailButton",
                                        "No account uses this email", "account-reset-unknown"));
  // Shown again, the panel starts with an empty field.
  ASSERT_TRUE(BackToSignIn("ForgotPasswordPanel"));
  ASSERT_TRUE(Open("LoginPanel/Card/ForgotPassword", "ForgotPasswordPanel"));
  app->Fill("ForgotPasswordPanel/Card/Email", kEmail);
  ASSERT_NO_FATAL_FAILURE(ExpectMessage("ForgotPasswordPanel", "SendEmailButton",
                                        "Email sent successfully", "account-reset-sent"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, AccountMessages, ::testing::ValuesIn(testing::kLayoutSizes),
                         testing::SizeParamName());

// The side menu of a signed-in caregiver and what each of its entries opens.
class SignedInMenu : public AccountScreens {
 protected:
  SignedInMenu() : AccountScreens(LoginData{kEmail, kPassword}) {}
  bool OpenMenu() { return Open("HomePanel/ButtonMenu", "MenuPanel", 0.8); }
};

TEST_P(SignedInMenu, ShareRateHowToUseAndDeletingTheAccount) {
  ASSERT_NO_FATAL_FAILURE(ReachHome());
  ASSERT_TRUE(app->account().currentUser);
  ASSERT_TRUE(OpenMenu());
  // Sharing and rating hand the store's address to the system: the menu stays as it was.
  ASSERT_TRUE(child->Tap("MenuPanel/Card/Share"));
  ASSERT_TRUE(child->Tap("MenuPanel/Card/Rate"));
  EXPECT_EQ(app->engine().service<engine::Platform>().openedUrls().size(), 2u);
  ExpectScreen("side-menu-signed-in");
  ASSERT_TRUE(Open("MenuPanel/Card/HowToUse", "HowToUsePanel"));
  ExpectScreen("how-to-use-first-page");
  for (int page = 2; page <= 4; ++page) {
    ASSERT_TRUE(child->Tap("HowToUsePanel/Card/Next"));
    app->Step(0.6);
  }
  ExpectScreen("how-to-use-last-page");
  ASSERT_TRUE(child->Tap("HowToUsePanel/Card/CloseButton"));
  ASSERT_TRUE(app->StepUntil([&] { return !app->PanelOn("HowToUsePanel"); }, 2));
  ASSERT_TRUE(OpenMenu());
  ASSERT_TRUE(Open("MenuPanel/Card/DeleteAccount", "ParentLockPanel"));
  ExpectScreen("caregiver-gate-delete-account");
  ASSERT_TRUE(child->Tap("ParentLockPanel/Card/Answer"));
  ASSERT_TRUE(testing::StepAnsweredUntil(
      *app, [&] { return app->PanelOn("PopupPanel"); }, 5));
  ExpectScreen("account-deleted-popup");
  EXPECT_FALSE(app->account().currentUser);
}

// Logging out closes the menu on the home screen as it always looks.
TEST_P(SignedInMenu, LogoutLeavesHome) {
  ASSERT_NO_FATAL_FAILURE(ReachHome());
  ASSERT_TRUE(OpenMenu());
  ASSERT_TRUE(child->Tap("MenuPanel/Card/LoginLogout"));
  ASSERT_TRUE(app->StepUntil([&] { return !app->PanelOn("MenuPanel"); }, 2));
  ExpectScreen("home", 2);
  EXPECT_FALSE(app->account().currentUser);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SignedInMenu, ::testing::ValuesIn(testing::kLayoutSizes),
                         testing::SizeParamName());

INSTANTIATE_TEST_SUITE_P(Sizes, AccountScreens, ::testing::ValuesIn(testing::kLayoutSizes),
                         testing::SizeParamName());

}  // namespace
}  // namespace lumora
