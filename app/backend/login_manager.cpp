/*
 * Runs the login panel: the typed credentials go to the backend, the returned account is stored in
 * the game manager, then the account's app record is fetched, or created when there is none, and
 * the panel closes. The requests run one after another as routines, each awaiting the next, and a
 * step that fails ends the chain with the panel not closed from here. The base class supplies the
 * message, waiting and field handling shared by these steps.
 */
#include "app/backend/login_manager.h"

#include "app/backend/backend_reply.h"
#include "app/core/game_manager.h"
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
  if (_gameManager) UseAnimation(&_gameManager->elephantIdleAnimation, [this] { CloseLogin(); });
}

// Both fields are cleared at each enabling, so an address or password typed on an earlier visit
// does not reappear.
void LoginManager::OnEnable() {
  AccountPanel::OnEnable();
  ClearField(loginEmail);
  ClearField(loginPassword);
  HideMessage();
  ShowReady();
  Connect(loginEmail, &LoginManager::EmailSelect, &LoginManager::EmailSubmit);
  Connect(loginPassword, &LoginManager::PasswordSelect, &LoginManager::PasswordSubmit);
}

void LoginManager::CloseLogin() {
  if (_gameManager) _gameManager->CloseLogin();
}

void LoginManager::OpenForgotPassword() {
  if (!_gameManager) return;
  _gameManager->CloseLogin();
  _gameManager->OpenForgotPassword();
}

void LoginManager::GoToRegister() {
  if (_gameManager) _gameManager->LoginToRegister();
}

void LoginManager::EmailSelect(const std::string&) { FieldSelected(1, false); }

void LoginManager::EmailSubmit(const std::string&) { FocusIfEmpty(loginPassword); }

void LoginManager::PasswordSelect(const std::string&) { FieldSelected(1, true); }

// Submitting the password only moves the content back; the request is started by Login.
void LoginManager::PasswordSubmit(const std::string&) { MoveContent(0); }

void LoginManager::AddToInformation(const std::string& text) {
  if (infoText) infoText->text += "<br>" + text;
}

void LoginManager::Login() {
  MoveContent(0);
  const std::string email = TypedText(loginEmail);
  const std::string password = TypedText(loginPassword);
  if (email.empty() || password.empty()) {
    // Returning here comes before ShowWaiting, so the panel does not enter its waiting state
    // without a request to end it.
    ShowMessage("All fields are required");
    return;
  }
  ShowWaiting();
  StartRoutine(LoginRequest(Trim(email), Trim(password)));
}

// The credentials are taken by value because the routine outlives Login's local strings while it
// waits for the reply.
engine::Routine LoginManager::LoginRequest(std::string email, std::string password) {
  if (!_gameManager) co_return;
  GameManager& gm = *_gameManager;
  gm.BeginInteractiveLogin();
  std::string text;
  bool arrived = false;
  engine::HttpRequest request =
      GameManager::CreateRequest(gm.BackendAddress("login_client/"), GameManager::RequestType::POST,
                                 LoginData{email, password});
  // Exchange reports through `text` and `arrived`, which live in this routine's frame; `text` is
  // used only once `arrived` is true.
  co_await Exchange(std::move(request), text, arrived);
  if (!arrived) co_return;
  User user;
  if (!ReadUser(text, user)) co_return;
  // The account must be stored before the record lookup, which compares the current user's ID with
  // the one it was given. `user` is moved from here, so the ID is read from gm.currentUser below.
  gm.currentUser = std::move(user);
  gm.userLoggedIn = true;
  gm.currentLoginData = LoginData{email, password};
  co_await LumoraUserGetRequest(gm.currentUser->id);
}

engine::Routine LoginManager::LumoraUserGetRequest(int userId) {
  if (!_gameManager) co_return;
  GameManager& gm = *_gameManager;
  std::string text;
  bool arrived = false;
  engine::HttpRequest request = GameManager::CreateRequest(
      gm.BackendAddress("indepth_lumora_userdata/?uid=" + std::to_string(userId)),
      GameManager::RequestType::GET);
  co_await Exchange(std::move(request), text, arrived);
  if (!arrived) co_return;
  // Compared as raw text before parsing: an empty array would otherwise be caught by the check
  // below and end in the unreadable message instead of creating a record.
  if (text == BackendReply::kNoRecord) {
    co_await LumoraUserPostRequest(userId);
    co_return;
  }
  gm.SaveData();
  const auto records = engine::JsonHelper::GetArray<LumoraUser>(text);
  // The current user is checked again because it may have changed during the wait: if the lookup
  // was for 12 and 15 is now current, the record is not attached. The order matters, as each test
  // makes the next dereference valid.
  if (!records || records->empty() || !gm.currentUser || gm.currentUser->id != userId) {
    FailWith(kUnreadableText);
    co_return;
  }
  gm.currentUser->lumoraUser = records->front();
  gm.CloseLogin();
  // Synchronising takes the record's own ID, not the account's `userId`.
  gm.SyncProgress(records->front().id);
}

engine::Routine LoginManager::LumoraUserPostRequest(int userId) {
  if (!_gameManager) co_return;
  bool created = false;
  // `created` stays false unless CreateRecord sets it, and then the panel is left open.
  co_await CreateRecord(userId, true, created);
  // A new record is not synchronised.
  if (created) _gameManager->CloseLogin();
}

}  // namespace lumora
