/*
 * Signs in through a chain of up to three requests. Login checks the form and starts LoginRequest,
 * which stores the returned user and goes on to LumoraUserGetRequest for the app record. A found
 * record is attached to the user and progress is synchronised; if there is none,
 * LumoraUserPostRequest creates it. Each step runs only after the one before it succeeded, and the
 * panel closes at the end of the chain. A failed transfer or unreadable reply leaves it open with
 * a message.
 */
#include "app/backend/panels/login_manager.h"

#include "app/backend/backend_reply.h"
#include "app/core/account_service.h"
#include "app/core/media_speech.h"
#include "app/core/panel_navigation.h"
#include "app/core/progress.h"
#include "app/core/services.h"
#include "engine/core/game_object.h"
#include "engine/json/json_helper.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace lumora {

void LoginManager::Describe(engine::Fields& f) {
  f.Field("loginEmail", loginEmail)
      .Field("loginPassword", loginPassword)
      .Field("loginError", loginError)
      .Field("loginButton", loginButton)
      .Field("loginLoading", loginLoading)
      .Field("loginToRegister", loginToRegister);
  DescribeShared(f);
  f.Field("infoText", infoText);
}

void LoginManager::Bind(engine::Methods& m) {
  m.Add("Login", [this] { Login(); });
  m.Add("CloseLogin", [this] { CloseLogin(); });
  m.Add("OpenForgotPassword", [this] { OpenForgotPassword(); });
  m.Add("GoToRegister", [this] { GoToRegister(); });
  m.Add("StopPlaying", [this] { StopPlaying(); });
  m.AddString("EditingFields", [this](const std::string& t) { EditingFields(t); });
  m.AddString("AddToInformation", [this](const std::string& t) { AddToInformation(t); });
}

void LoginManager::Awake() {
  AccountPanel::Awake();
  UseControls(loginError, loginButton, loginToRegister, loginLoading);
  // No start condition is given, so the animation may begin as soon as the list holds a frame.
  if (_services.controller)
    UseAnimation(&_services.media->elephantIdleAnimation, [this] { CloseLogin(); });
}

void LoginManager::OnEnable() {
  AccountPanel::OnEnable();
  ClearField(loginEmail);
  ClearField(loginPassword);
  HideMessage();
  ShowReady();
  // Connected on each enabling, to match OnDisable, which removes the listeners.
  Connect(loginEmail, &LoginManager::EmailSelect, &LoginManager::EmailSubmit);
  Connect(loginPassword, &LoginManager::PasswordSelect, &LoginManager::PasswordSubmit);
}

void LoginManager::CloseLogin() {
  if (_services.controller) _services.navigation->CloseLogin();
}

void LoginManager::OpenForgotPassword() {
  if (!_services.controller) return;
  _services.navigation->CloseLogin();
  _services.navigation->OpenForgotPassword();
}

void LoginManager::GoToRegister() {
  if (_services.controller) _services.navigation->LoginToRegister();
}

void LoginManager::EmailSelect(const std::string&) { FieldSelected(1, false); }

// Leads on to the password only while that is empty; a filled one does not take the focus.
void LoginManager::EmailSubmit(const std::string&) { FocusIfEmpty(loginPassword); }

// Coming from the e-mail field the content is already at step 1 and stays put; it is raised only
// when the password is selected first.
void LoginManager::PasswordSelect(const std::string&) { FieldSelected(1, true); }

void LoginManager::PasswordSubmit(const std::string&) { MoveContent(0); }

void LoginManager::AddToInformation(const std::string& text) {
  // The break comes before the text, so adding "a" and then "b" to an empty label gives
  // "<br>a<br>b".
  if (infoText) infoText->text += "<br>" + text;
}

void LoginManager::Login() {
  // Done before the check, so the form is back at rest even when a field is missing.
  MoveContent(0);
  const std::string email = TypedText(loginEmail);
  const std::string password = TypedText(loginPassword);
  if (email.empty() || password.empty()) {
    ShowMessage("All fields are required");
    return;
  }
  ShowWaiting();
  StartRoutine(LoginRequest(Trim(email), Trim(password)));
}

engine::Routine LoginManager::LoginRequest(std::string email, std::string password) {
  if (!_services.controller) co_return;
  const Services& gm = _services;
  gm.account->BeginInteractiveLogin();
  std::string text;
  bool arrived = false;
  engine::HttpRequest request =
      AccountService::CreateRequest(gm.account->BackendAddress("login_client/"),
                                    AccountService::RequestType::POST, LoginData{email, password});
  co_await Exchange(std::move(request), text, arrived);
  if (!arrived) co_return;
  User user;
  // ReadUser has already shown the message and the ready state, so nothing is left to do here.
  if (!ReadUser(text, user)) co_return;
  // The user must be in place before the lookup, since the later steps attach the record only to a
  // current user with the same id.
  gm.account->currentUser = std::move(user);
  gm.account->userLoggedIn = true;
  // Holds the trimmed values, the same ones the server has just accepted.
  gm.account->currentLoginData = LoginData{email, password};
  co_await LumoraUserGetRequest(gm.account->currentUser->id);
}

engine::Routine LoginManager::LumoraUserGetRequest(int userId) {
  if (!_services.controller) co_return;
  const Services& gm = _services;
  std::string text;
  bool arrived = false;
  engine::HttpRequest request = AccountService::CreateRequest(
      gm.account->BackendAddress("indepth_lumora_userdata/?uid=" + std::to_string(userId)),
      AccountService::RequestType::GET);
  co_await Exchange(std::move(request), text, arrived);
  if (!arrived) co_return;
  // Tested before parsing, because this reply means a new account and not a failure. The creation
  // path saves the login itself, as SaveData below is not reached.
  if (text == BackendReply::kNoRecord) {
    co_await LumoraUserPostRequest(userId);
    co_return;
  }
  // Comes before the records are read, so the login is stored even if they turn out to be
  // unreadable.
  gm.progress->SaveData();
  const auto records = engine::JsonHelper::GetArray<LumoraUser>(text);
  // The order matters: records and currentUser are each tested before they are dereferenced. The
  // id comparison catches a user who changed during the wait.
  if (!records || records->empty() || !gm.account->currentUser ||
      gm.account->currentUser->id != userId) {
    FailWith(kUnreadableText);
    co_return;
  }
  gm.account->currentUser->lumoraUser = records->front();
  gm.navigation->CloseLogin();
  // No wait lies between closing the panel and this call, so both happen in the same step of the
  // routine.
  gm.account->SyncProgress(records->front().id);
}

engine::Routine LoginManager::LumoraUserPostRequest(int userId) {
  if (!_services.controller) co_return;
  bool created = false;
  // Passes true because the lookup returned before its own SaveData.
  co_await CreateRecord(userId, true, created);
  // A new record is not synchronised.
  if (created) _services.navigation->CloseLogin();
}

}  // namespace lumora
