// The login, registration and password-reset panels of the main scene against the stand-in
// backend, driven through their fields and buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/backend/panels/account_panel.h"
#include "app/backend/panels/forgot_password_manager.h"
#include "app/backend/panels/login_manager.h"
#include "app/core/account_service.h"
#include "app/core/media_speech.h"
#include "app/core/panel_navigation.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "tests/support/backend_test_app.h"
#include "tests/support/log_capture.h"
#include "tests/support/stand_in_server.h"

namespace lumora {
namespace {

using testing::BackendStart;
using testing::BackendTestApp;
using testing::StandInBackend;
using Strings = std::vector<std::string>;

// Written without outer spaces; tests that check trimming add them around this text. TearDown
// searches the log for both constants.
constexpr const char* kEmail = "sam.parent@example.com";
constexpr const char* kPassword = "Sunny-Days-42";

class AccountPanels : public ::testing::Test {
 protected:
  // Leaves the splash screen behind and lets the change of screen finish, so each test starts
  // where panels can be opened.
  void Boot(BackendStart start = {}) {
    app = std::make_unique<BackendTestApp>(backend, start);
    app->navigation().SplashScreenFinished();
    app->Step(0.6);
  }

  // Checks the log after each test of this fixture and of those built on it, including the ones
  // that fail to reach the backend.
  void TearDown() override {
    for (const std::string& line : log.lines()) {
      EXPECT_EQ(line.find(kEmail), std::string::npos) << line;
      EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
    }
  }

  // The wait lets the panel come to rest before a test types or taps in it.
  void OpenLogin() {
    app->navigation().OpenLogin();
    app->Step(0.6);
  }
  // Returns right after the tap with the reply still outstanding, so callers go on with Settle
  // before they look at the outcome. Register and AskReset work the same way.
  void SignIn(const std::string& email, const std::string& password) {
    OpenLogin();
    app->Fill("LoginPanel/Card/Email", email);
    app->Fill("LoginPanel/Card/Password", password);
    app->TapCanvas("LoginPanel/Card/LoginButton");
  }
  // Takes the texts in the order of CheckCase::fields. The confirmation is its own argument, so
  // that it can differ from the address.
  void Register(const std::string& name, const std::string& email, const std::string& confirm,
                const std::string& password) {
    app->navigation().OpenRegister();
    app->Step(0.6);
    app->Fill("RegisterPanel/Card/Name", name);
    app->Fill("RegisterPanel/Card/Email", email);
    app->Fill("RegisterPanel/Card/ConfirmEmail", confirm);
    app->Fill("RegisterPanel/Card/Password", password);
    app->TapCanvas("RegisterPanel/Card/RegisterButton");
  }
  // Types the address exactly as given; an empty one is tested without this helper.
  void AskReset(const std::string& email) {
    app->navigation().OpenForgotPassword();
    app->Step(0.6);
    app->Fill("ForgotPasswordPanel/Card/Email", email);
    app->TapCanvas("ForgotPasswordPanel/Card/SendEmailButton");
  }

  // Declared before the app and so destroyed after it; the app never outlives the backend it was
  // built with.
  StandInBackend backend;
  testing::LogCapture log;
  std::unique_ptr<BackendTestApp> app;
};

// --- Login.

TEST_F(AccountPanels, LoginWithRecordSavesTheLoginClosesAndSynchronises) {
  const int id = backend.AddAccount(kEmail, kPassword);
  const int record = backend.AddRecord(id, "8,9");
  Boot({.doneSetIds = {4}});
  // The spaces are typed into the field only. The request, the login in memory and the stored file
  // must all hold the address without them.
  SignIn(std::string("  ") + kEmail + " ", kPassword);
  ASSERT_TRUE(app->Settle());
  // The local {4} replaces the server's "8,9", just as after a silent login.
  EXPECT_EQ(
      app->Requests(),
      (Strings{"POST /login_client/ "
               R"({"email":"sam.parent@example.com","password":"Sunny-Days-42"})",
               "GET /indepth_lumora_userdata/?uid=" + std::to_string(id) + " ",
               "PATCH /lumora_userdata/" + std::to_string(record) + R"(/ {"doneSetIds":"4"})"}));
  EXPECT_TRUE(app->AllJson());
  EXPECT_FALSE(app->PanelOn("LoginPanel"));
  EXPECT_TRUE(app->account().userLoggedIn);
  EXPECT_EQ(app->account().currentLoginData.email, kEmail);  // trimmed
  EXPECT_EQ(app->account().currentUser->lumoraUser->id, record);
  const auto stored = app->Stored();
  EXPECT_EQ(stored->email, kEmail);
  EXPECT_FALSE(stored->password.empty());
  // The check before it rules out an empty password, which would pass this search as well.
  EXPECT_EQ(stored->password.find(kPassword), std::string::npos);  // kept protected
}

// Login, lookup, then creation of the record. The new record starts with an empty list although
// {4} is done locally, and no PATCH follows in this login.
TEST_F(AccountPanels, LoginWithoutRecordCreatesItClosesAndUploadsNothing) {
  const int id = backend.AddAccount(kEmail, kPassword);
  Boot({.doneSetIds = {4}});
  SignIn(kEmail, kPassword);
  ASSERT_TRUE(app->Settle());
  const Strings requests = app->Requests();
  ASSERT_EQ(requests.size(), 3u);
  // The ID goes out as 0 and the backend gives the real one; the app must take that over from the
  // reply, as the comparison with the backend's record below shows.
  EXPECT_EQ(requests[2], "POST /lumora_userdata/ {\"id\":0,\"userId\":" + std::to_string(id) +
                             ",\"doneSetIds\":\"\"}");
  EXPECT_FALSE(app->PanelOn("LoginPanel"));
  ASSERT_TRUE(backend.RecordOf(id));
  EXPECT_EQ(backend.RecordOf(id)->doneSetIds, "");
  EXPECT_EQ(app->account().currentUser->lumoraUser->id, backend.RecordOf(id)->id);
  EXPECT_EQ(app->Stored()->email, kEmail);
}

// A refusal has to leave the panel ready for another try: the loading sign goes, and the login
// button and the way to registration come back.
TEST_F(AccountPanels, LoginRefusedShowsTheServersReasonAndTheButtonAgain) {
  backend.AddAccount(kEmail, kPassword);
  Boot();
  SignIn(kEmail, "wrong");
  ASSERT_TRUE(app->Settle());
  EXPECT_EQ(app->Message("LoginPanel"), "Invalid email or password");
  EXPECT_TRUE(app->Shown("LoginPanel/Card/LoginButton"));
  EXPECT_TRUE(app->Shown("LoginPanel/Card/ToRegister"));
  EXPECT_FALSE(app->Shown("LoginPanel/Card/Loading"));
  EXPECT_FALSE(app->account().currentUser);
  // Selecting a field hides the message again.
  app->TapCanvas("LoginPanel/Card/Email");
  // The message is gone altogether here, not merely empty: Message gives nullopt.
  EXPECT_EQ(app->Message("LoginPanel"), std::nullopt);
}

// The check runs on the tap itself, so the message is read without waiting. The step after it
// gives a stray request time to show up.
TEST_F(AccountPanels, LoginWithAnEmptyFieldAsksForAllFieldsAndSendsNothing) {
  Boot();
  OpenLogin();
  app->Fill("LoginPanel/Card/Email", kEmail);
  app->TapCanvas("LoginPanel/Card/LoginButton");
  EXPECT_EQ(app->Message("LoginPanel"), "All fields are required");
  EXPECT_TRUE(app->Shown("LoginPanel/Card/LoginButton"));
  app->Step(0.5);
  EXPECT_TRUE(app->Requests().empty());
}

// Three spaces count as a filled field, because the check for empty fields comes before the
// trimming. The request therefore carries an empty address, and the password is sent as typed.
TEST_F(AccountPanels, LoginWithAnEmailOfSpacesSendsAnEmptyEmail) {
  Boot();
  SignIn("   ", kPassword);
  ASSERT_TRUE(app->Settle());
  ASSERT_EQ(app->Requests().size(), 1u);
  EXPECT_EQ(app->Requests()[0],
            std::string("POST /login_client/ {\"email\":\"\",\"password\":\"") + kPassword + "\"}");
}

TEST_F(AccountPanels, LoginFieldsMoveTheFocusAndLiftTheCard) {
  Boot();
  OpenLogin();
  engine::GameObject* card = app->Canvas("LoginPanel/Card");
  auto* password = app->Canvas("LoginPanel/Card/Password")->Get<engine::InputField>();
  app->Fill("LoginPanel/Card/Email", kEmail);
  // A copy, not a reference, so that it still holds the lifted position when the card is compared
  // with it later.
  const engine::Vec2 lifted = card->rectTransform()->anchoredPosition;
  EXPECT_GT(lifted.y, 0);
  // Return in the first field passes the focus on and leaves the card up; in the last field it
  // ends the typing, and the card returns to (0, 0).
  app->PressKey(engine::Input::kReturn);
  EXPECT_TRUE(password->isFocused());
  EXPECT_EQ(card->rectTransform()->anchoredPosition, lifted);  // not moved again
  app->Type(kPassword);
  app->PressKey(engine::Input::kReturn);
  EXPECT_EQ(card->rectTransform()->anchoredPosition, engine::Vec2(0, 0));
}

TEST_F(AccountPanels, ShowingTheLoginAgainClearsItsFieldsAndMessage) {
  Boot();
  OpenLogin();
  app->Fill("LoginPanel/Card/Email", kEmail);
  // Tapped with the password still empty, only to get a message that reopening the panel then has
  // to clear.
  app->TapCanvas("LoginPanel/Card/LoginButton");
  ASSERT_TRUE(app->Message("LoginPanel"));
  app->navigation().CloseLogin();
  app->Step(0.6);
  OpenLogin();
  EXPECT_EQ(app->Canvas("LoginPanel/Card/Email")->Get<engine::InputField>()->text(), "");
  EXPECT_EQ(app->Message("LoginPanel"), std::nullopt);
}

// --- Registration.

TEST_F(AccountPanels, RegistrationCreatesAccountAndRecordForThisRunAndReopensTheMenu) {
  Boot();
  // One address has a space before it and the other two after it. They still match, so both are
  // trimmed before they are compared.
  Register("Ann", std::string(" ") + kEmail, std::string(kEmail) + "  ", kPassword);
  ASSERT_TRUE(app->Settle());
  const Strings requests = app->Requests();
  // Two requests and no login between them: the reply to the account's creation is enough to sign
  // the user in and create the record.
  ASSERT_EQ(requests.size(), 2u);
  // The form has no field for the phone or for belongs_to, yet both are sent, as empty texts.
  EXPECT_EQ(requests[0], std::string("POST /create_client/ "
                                     R"({"firstname":"Ann","email":"sam.parent@example.com",)"
                                     R"("phone":"","password":"Sunny-Days-42","belongs_to":""})"));
  const auto account = backend.AccountByEmail(kEmail);
  ASSERT_TRUE(account);
  EXPECT_EQ(requests[1], "POST /lumora_userdata/ {\"id\":0,\"userId\":" +
                             std::to_string(account->id) + ",\"doneSetIds\":\"\"}");
  EXPECT_TRUE(app->AllJson());
  EXPECT_FALSE(app->PanelOn("RegisterPanel"));
  EXPECT_TRUE(app->PanelOn("MenuPanel"));
  ASSERT_TRUE(app->account().currentUser);
  EXPECT_EQ(app->account().currentUser->lumoraUser->id, backend.RecordOf(account->id)->id);
  // Signed in until the app ends: nothing is stored.
  EXPECT_FALSE(app->account().userLoggedIn);
  // The login is missing in memory as well as in the file, which keeps a later save from storing
  // it.
  EXPECT_EQ(app->account().currentLoginData.email, "");
  EXPECT_EQ(app->Stored()->email, "");
}

// One set of inputs that the panel turns down by itself, with the message it shows.
struct CheckCase {
  const char* name;
  // Always four entries: the test reads indexes 0 to 3 without checking the size.
  std::vector<const char*> fields;  // name, email, confirmation, password
  const char* message;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class RegistrationChecks : public AccountPanels, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(RegistrationChecks, StopBeforeAnyRequest) {
  const CheckCase& c = GetParam();
  Boot();
  Register(c.fields[0], c.fields[1], c.fields[2], c.fields[3]);
  // Time for a request to go out, if the check had let one through.
  app->Step(0.5);
  EXPECT_EQ(app->Message("RegisterPanel"), c.message);
  EXPECT_TRUE(app->Shown("RegisterPanel/Card/RegisterButton"));
  EXPECT_TRUE(app->Requests().empty());
}

// Each case breaks a single rule, so its message can come from that rule alone. In the last one
// "a" and "A" differ, as the addresses are compared letter by letter without folding case.
INSTANTIATE_TEST_SUITE_P(Fields, RegistrationChecks,
                         ::testing::Values(CheckCase{"NoName",
                                                     {"", "a@b.example", "a@b.example", "pw"},
                                                     "All fields are required"},
                                           CheckCase{"NoPassword",
                                                     {"Ann", "a@b.example", "a@b.example", ""},
                                                     "All fields are required"},
                                           CheckCase{"ConfirmationDiffers",
                                                     {"Ann", "a@b.example", "a@c.example", "pw"},
                                                     "Email and confirm email mismatch"},
                                           CheckCase{"LetterCaseCounts",
                                                     {"Ann", "a@b.example", "A@b.example", "pw"},
                                                     "Email and confirm email mismatch"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The address is taken, which only the backend can know, so the refusal arrives as a reply and its
// text is shown unchanged.
TEST_F(AccountPanels, RegistrationRefusedShowsTheServersReason) {
  backend.AddAccount(kEmail, kPassword);
  Boot();
  Register("Ann", kEmail, kEmail, "another");
  ASSERT_TRUE(app->Settle());
  EXPECT_EQ(app->Message("RegisterPanel"), "This email is already registered");
  EXPECT_TRUE(app->Shown("RegisterPanel/Card/RegisterButton"));
  EXPECT_TRUE(app->Shown("RegisterPanel/Card/ToLogin"));
  EXPECT_FALSE(app->account().currentUser);
}

// --- Password reset.

TEST_F(AccountPanels, ResetSendsTheAddressAsTypedAndSaysTheMailWasSent) {
  // Unlike login and registration, the reset does not trim. The account is therefore added under
  // the address with its leading space, or the backend would not find it.
  const std::string typed = std::string(" ") + kEmail;
  backend.AddAccount(typed, kPassword);
  Boot();
  AskReset(typed);
  ASSERT_TRUE(app->Settle());
  EXPECT_EQ(app->Requests(),
            (Strings{R"(POST /client_forgot_password_email/ {"email":" sam.parent@example.com",)"
                     R"("sendEmail":true,"status":"","reason":""})"}));
  EXPECT_EQ(backend.resetMails(), Strings{typed});
  EXPECT_EQ(app->Message("ForgotPasswordPanel"), "Email sent successfully");
  EXPECT_TRUE(app->PanelOn("ForgotPasswordPanel"));
  // After a success the button stays hidden while the panel stays open, so the same form offers no
  // second sending.
  EXPECT_FALSE(app->Shown("ForgotPasswordPanel/Card/SendEmailButton"));
  EXPECT_FALSE(app->Shown("ForgotPasswordPanel/Card/Loading"));
}

TEST_F(AccountPanels, ResetForAnUnknownAddressShowsTheReasonAndTheButton) {
  Boot();
  AskReset(kEmail);
  ASSERT_TRUE(app->Settle());
  EXPECT_EQ(app->Message("ForgotPasswordPanel"), "No account uses this email");
  // Only a refusal brings the button back, so the address can be corrected and sent again.
  EXPECT_TRUE(app->Shown("ForgotPasswordPanel/Card/SendEmailButton"));
  EXPECT_TRUE(backend.resetMails().empty());
}

TEST_F(AccountPanels, ResetWithoutAddressAsksForIt) {
  Boot();
  // Opened by hand, since the field must stay untouched.
  app->navigation().OpenForgotPassword();
  app->Step(0.6);
  app->TapCanvas("ForgotPasswordPanel/Card/SendEmailButton");
  EXPECT_EQ(app->Message("ForgotPasswordPanel"), "Email is required");
  app->Step(0.5);
  EXPECT_TRUE(app->Requests().empty());
}

// --- A backend that cannot be reached leaves every panel usable, with a message.

enum class Trouble { kSlow, kRefused, kPlainHttp };

// Declared ahead because TroubleCase holds a pointer to one of its methods, while the class itself
// needs TroubleCase as its parameter type.
class Unreachable;

struct TroubleCase {
  const char* name;
  Trouble trouble;
  const char* panel;
  const char* button;
  // The action that opens the panel, fills it and taps the button; called on the running test.
  void (Unreachable::*press)();
};

void PrintTo(const TroubleCase& c, std::ostream* os) { *os << c.name << c.panel; }

// The public methods wrap the fixture's protected helpers, so that TroubleCases, a free function,
// can take their addresses. Without arguments they also share one signature and fit a single
// pointer type.
class Unreachable : public AccountPanels, public ::testing::WithParamInterface<TroubleCase> {
 public:
  void DoSignIn() { SignIn(kEmail, kPassword); }
  void DoRegister() { Register("Ann", kEmail, kEmail, kPassword); }
  void DoReset() { AskReset(kEmail); }
};

// Starts a server only to be given a free port, notes it and stops the server again. Nothing
// listens there afterwards, so a connection is refused at once instead of running into the
// timeout.
std::string ClosedPort() {
  auto server = std::make_unique<testing::StandInServer>();
  const int port = server->port();
  server.reset();
  return "http://127.0.0.1:" + std::to_string(port) + "/";
}

TEST_P(Unreachable, ShowsAMessageAndBringsTheButtonBack) {
  const TroubleCase& c = GetParam();
  backend.AddAccount(kEmail, kPassword);
  BackendStart start;
  // The reply takes 0.8 against a timeout of 0.25, so the app gives up well before it arrives.
  if (c.trouble == Trouble::kSlow) {
    backend.Delay("POST", "", 0.8);
    start.timeoutSeconds = 0.25;
  }
  if (c.trouble == Trouble::kRefused) start.backendUrl = ClosedPort();
  // Plain http to a host other than this machine. It must end in the same message as a refused
  // connection.
  if (c.trouble == Trouble::kPlainHttp) start.backendUrl = "http://192.0.2.10/";
  // The timeout and the URL have to be set by now, as the app receives them when it is built.
  Boot(start);
  (this->*c.press)();
  ASSERT_TRUE(app->Settle());
  const std::string panel = c.panel;
  // Only the slow backend gives the timeout text; the two others share the one for a missing
  // connection.
  EXPECT_EQ(app->Message(panel), c.trouble == Trouble::kSlow ? AccountPanel::kTimeoutText
                                                             : AccountPanel::kNoConnectionText);
  EXPECT_TRUE(app->Shown(panel + "/Card/" + c.button));
  EXPECT_FALSE(app->Shown(panel + "/Card/Loading"));
  EXPECT_FALSE(app->account().currentUser);
}

// Pairs each of the three troubles with each of the three panels, which makes nine cases.
std::vector<TroubleCase> TroubleCases() {
  std::vector<TroubleCase> cases;
  const std::pair<const char*, Trouble> troubles[] = {
      {"Slow", Trouble::kSlow}, {"Refused", Trouble::kRefused}, {"PlainHttp", Trouble::kPlainHttp}};
  for (const auto& [name, trouble] : troubles) {
    cases.push_back({name, trouble, "LoginPanel", "LoginButton", &Unreachable::DoSignIn});
    cases.push_back({name, trouble, "RegisterPanel", "RegisterButton", &Unreachable::DoRegister});
    cases.push_back(
        {name, trouble, "ForgotPasswordPanel", "SendEmailButton", &Unreachable::DoReset});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Backends, Unreachable, ::testing::ValuesIn(TroubleCases()),
                         [](const auto& info) {
                           // The trouble's name alone would occur three times, and GoogleTest
                           // demands unique names. With the panel added they read like
                           // SlowLoginPanel.
                           return std::string(info.param.name) + info.param.panel;
                         });

// --- The animal and the back key.

TEST_F(AccountPanels, BackClosesThePanelOnlyOnceItsAnimalPlays) {
  Boot();
  OpenLogin();
  // Makes sure the first press comes before the animal's pictures have arrived; otherwise the test
  // would not show that the key is ignored until then.
  ASSERT_TRUE(app->media().elephantIdleAnimation.empty());
  app->PressBack();
  app->Step(0.6);
  EXPECT_TRUE(app->PanelOn("LoginPanel"));
  // Two pictures are the least that can play as an animation. The short step after it lets the
  // panel take them up.
  ASSERT_TRUE(app->RunUntil([&] { return app->media().elephantIdleAnimation.size() >= 2; }, 60));
  app->Step(0.1);
  auto* image = app->Canvas("LoginPanel/Card/AnimImage")->Get<engine::Image>();
  EXPECT_TRUE(image->enabled());
  EXPECT_TRUE(image->sprite);
  app->PressBack();
  app->Step(0.6);
  EXPECT_FALSE(app->PanelOn("LoginPanel"));
}

// --- How the panels look.

TEST_F(AccountPanels, Screenshots) {
  // Needed for the reset at the end, which succeeds only for a known address.
  backend.AddAccount(kEmail, kPassword);
  Boot();
  // Waits for the downloads, so that the panels are drawn with their animals.
  ASSERT_TRUE(app->RunUntil([&] { return app->media().downloadedAnimations; }, 120));
  OpenLogin();
  app->Fill("LoginPanel/Card/Email", kEmail);
  // A wrong password, so that the first picture shows the panel with a message.
  app->Fill("LoginPanel/Card/Password", "wrong");
  app->TapCanvas("LoginPanel/Card/LoginButton");
  ASSERT_TRUE(app->Settle());
  ASSERT_TRUE(app->Message("LoginPanel"));
  // Only the success of the drawing is checked, here and for the two pictures below.
  EXPECT_TRUE(app->DrawFrame());
  app->navigation().LoginToRegister();
  app->Step(0.6);
  EXPECT_TRUE(app->DrawFrame());
  app->navigation().CloseRegister();
  AskReset(kEmail);
  ASSERT_TRUE(app->Settle());
  ASSERT_EQ(app->Message("ForgotPasswordPanel"), "Email sent successfully");
  EXPECT_TRUE(app->DrawFrame());
}

}  // namespace
}  // namespace lumora
