/*
 * Creates an account and then its app record. Register checks the four fields and starts
 * RegisterRequest, which makes the returned user current and passes its id to
 * LumoraUserPostRequest. Once the record exists, the panel closes and the menu is refreshed. The
 * selection and submission handlers lead the caregiver down the form, raising the content one step
 * for the upper fields and two for the lower ones. Failures leave the panel open with a message.
 */
#include "app/backend/panels/register_manager.h"

#include "app/backend/backend_reply.h"
#include "app/core/account_service.h"
#include "app/core/media_speech.h"
#include "app/core/panel_navigation.h"
#include "app/core/services.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace lumora {

void RegisterManager::Describe(engine::Fields& f) {
  f.Field("registerName", registerName)
      .Field("registerEmail", registerEmail)
      .Field("registerConfirmEmail", registerConfirmEmail)
      .Field("registerPassword", registerPassword)
      .Field("registerError", registerError)
      .Field("registerButton", registerButton)
      .Field("registerLoading", registerLoading)
      .Field("registerToLogin", registerToLogin);
  DescribeShared(f);
}

void RegisterManager::Bind(engine::Methods& m) {
  m.Add("Register", [this] { Register(); });
  m.Add("CloseRegister", [this] { CloseRegister(); });
  m.Add("GoToLogin", [this] { GoToLogin(); });
  m.Add("StopPlaying", [this] { StopPlaying(); });
  m.Add("InitUi", [this] { InitUi(); });
  m.AddString("EditingFields", [this](const std::string& t) { EditingFields(t); });
}

void RegisterManager::Awake() {
  AccountPanel::Awake();
  // The base Awake must have run before this point, as the test below reads the services it looked
  // up.
  UseControls(registerError, registerButton, registerToLogin, registerLoading);
  if (_services.controller) {
    UseAnimation(&_services.media->cheetahIdleAnimation, [this] { CloseRegister(); });
  }
}

void RegisterManager::OnEnable() {
  AccountPanel::OnEnable();
  // Clears what was typed last time, the password included, before the fields are connected.
  InitUi();
  Connect(registerName, &RegisterManager::NameSelect, &RegisterManager::NameSubmit);
  Connect(registerEmail, &RegisterManager::EmailSelect, &RegisterManager::EmailSubmit);
  Connect(registerConfirmEmail, &RegisterManager::ConfirmEmailSelect,
          &RegisterManager::ConfirmEmailSubmit);
  Connect(registerPassword, &RegisterManager::PasswordSelect, &RegisterManager::PasswordSubmit);
}

// Can also be called through Bind. It connects no listeners, so running it again while the panel
// is on does not double them.
void RegisterManager::InitUi() {
  ClearField(registerName);
  ClearField(registerEmail);
  ClearField(registerConfirmEmail);
  ClearField(registerPassword);
  HideMessage();
  ShowReady();
}

void RegisterManager::CloseRegister() {
  if (_services.controller) _services.navigation->CloseRegister();
}

void RegisterManager::GoToLogin() {
  if (_services.controller) _services.navigation->RegisterToLogin();
}

// Moves to step 1 from wherever the content is, so returning to the top field from step 2 brings
// the form down again.
void RegisterManager::NameSelect(const std::string&) { FieldSelected(1, false); }

void RegisterManager::NameSubmit(const std::string&) { FocusIfEmpty(registerEmail); }

// Raises the content only from rest: after the name field it is already at step 1, and from a
// lower field it stays at step 2.
void RegisterManager::EmailSelect(const std::string&) { FieldSelected(1, true); }

void RegisterManager::EmailSubmit(const std::string&) {
  // Has to be moved here, because ConfirmEmailSelect acts only from rest and would leave content
  // that is at step 1 where it is. With a contentLift of 60 the form goes from 60 to 120, even
  // when the next field is filled and gets no focus.
  MoveContent(2);
  FocusIfEmpty(registerConfirmEmail);
}

void RegisterManager::ConfirmEmailSelect(const std::string&) { FieldSelected(2, true); }

void RegisterManager::ConfirmEmailSubmit(const std::string&) { FocusIfEmpty(registerPassword); }

// Both lower fields share step 2, so moving between them does not shift the form.
void RegisterManager::PasswordSelect(const std::string& text) { ConfirmEmailSelect(text); }

void RegisterManager::PasswordSubmit(const std::string&) { MoveContent(0); }

void RegisterManager::Register() {
  // Lowers the form first, so it is at rest whichever check below ends the method.
  MoveContent(0);
  const std::string name = TypedText(registerName);
  const std::string email = TypedText(registerEmail);
  const std::string confirm = TypedText(registerConfirmEmail);
  const std::string password = TypedText(registerPassword);
  if (name.empty() || email.empty() || confirm.empty() || password.empty()) {
    ShowMessage("All fields are required");
    return;
  }
  // Both sides are trimmed, so "ann " matches " ann"; letter case still counts, and "Ann" does not
  // match "ann".
  if (Trim(email) != Trim(confirm)) {
    ShowMessage("Email and confirm email mismatch");
    return;
  }
  // Reached only when both checks pass; an input error leaves the button in view for another try.
  ShowWaiting();
  StartRoutine(RegisterRequest(Trim(name), Trim(email), Trim(password)));
}

// The texts are taken by value, as Register returns while this routine waits for the reply.
engine::Routine RegisterManager::RegisterRequest(std::string name, std::string email,
                                                 std::string password) {
  if (!_services.controller) co_return;
  const Services& gm = _services;
  gm.account->BeginInteractiveLogin();
  std::string text;
  bool arrived = false;
  // RegisterData is filled by position, so a change to the order of its fields must be followed
  // here.
  engine::HttpRequest request = AccountService::CreateRequest(
      gm.account->BackendAddress("create_client/"), AccountService::RequestType::POST,
      RegisterData{name, email, "", password, ""});
  co_await Exchange(std::move(request), text, arrived);
  if (!arrived) co_return;
  User user;
  if (!ReadUser(text, user)) co_return;
  // Signed in for this run only: userLoggedIn, the stored login and the file stay as they are.
  gm.account->currentUser = std::move(user);
  // Runs after currentUser is set, because CreateRecord reports success only when the current user
  // has this id.
  co_await LumoraUserPostRequest(gm.account->currentUser->id);
}

engine::Routine RegisterManager::LumoraUserPostRequest(int userId) {
  if (!_services.controller) co_return;
  bool created = false;
  // Passes false, so creating the record does not write the stored file.
  co_await CreateRecord(userId, false, created);
  // Leaves the panel open, so a message shown by CreateRecord can still be read.
  if (!created) co_return;
  _services.navigation->CloseRegister();
  _services.navigation->MenuRefresh();
}

}  // namespace lumora
