/*
 * Runs the password-reset form on top of the shared account panel. Awake hands over the controls
 * and the animation, and OnEnable empties the form and connects its one field. ForgotPassword
 * checks the input, switches to the waiting state and starts ForgotPasswordRequest, which sends
 * the address and shows the outcome. Neither outcome closes the panel.
 */
#include "app/backend/panels/forgot_password_manager.h"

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

void ForgotPasswordManager::Describe(engine::Fields& f) {
  f.Field("forgotPasswordEmail", forgotPasswordEmail)
      .Field("forgotError", forgotError)
      .Field("sendEmailButton", sendEmailButton)
      .Field("loading", loading);
  DescribeShared(f);
}

void ForgotPasswordManager::Bind(engine::Methods& m) {
  m.Add("ForgotPassword", [this] { ForgotPassword(); });
  m.Add("Close", [this] { Close(); });
  m.Add("StopPlaying", [this] { StopPlaying(); });
  m.AddString("EditingFields", [this](const std::string& t) { EditingFields(t); });
}

void ForgotPasswordManager::Awake() {
  AccountPanel::Awake();
  UseControls(forgotError, sendEmailButton, nullptr, loading);
  // The yak starts once the whole preload has run, even with no frame of its own.
  if (_services.controller) {
    UseAnimation(
        &_services.media->yakIdleAnimation, [this] { Close(); },
        [media = _services.media] { return media->downloadedAnimations; });
  }
}

void ForgotPasswordManager::OnEnable() {
  AccountPanel::OnEnable();
  ClearField(forgotPasswordEmail);
  HideMessage();
  // Also brings back the send button that a successful request left hidden.
  ShowReady();
  Connect(forgotPasswordEmail, &ForgotPasswordManager::EmailSelect,
          &ForgotPasswordManager::EmailSubmit);
}

void ForgotPasswordManager::Close() {
  if (_services.controller) _services.navigation->CloseForgotPassword();
}

void ForgotPasswordManager::EmailSelect(const std::string&) { FieldSelected(1, false); }

void ForgotPasswordManager::EmailSubmit(const std::string&) { MoveContent(0); }

void ForgotPasswordManager::ForgotPassword() {
  const std::string email = TypedText(forgotPasswordEmail);
  if (email.empty()) {
    ShowMessage("Email is required");
    return;
  }
  // Hides the send button before the request starts, so it cannot be pressed again while the reply
  // is awaited.
  ShowWaiting();
  StartRoutine(ForgotPasswordRequest(email));
}

// The address is taken by value because ForgotPassword returns, and its local string ends, while
// this routine is still waiting.
engine::Routine ForgotPasswordManager::ForgotPasswordRequest(std::string email) {
  if (!_services.controller) co_return;
  std::string text;
  bool arrived = false;
  // The record type needs its namespace here: inside the class, plain ForgotPassword names the
  // method.
  engine::HttpRequest request = AccountService::CreateRequest(
      _services.account->BackendAddress("client_forgot_password_email/"),
      AccountService::RequestType::POST, lumora::ForgotPassword{email, true, "", ""});
  co_await Exchange(std::move(request), text, arrived);
  if (!arrived) co_return;
  if (BackendReply::Status(text) == "success") {
    // The send button stays hidden until the panel is shown again.
    ShowMessage(kSentText, true);
    SetShown(loading, false);
  } else {
    // Takes any status other than "success"; a reply without a reason gets the general text.
    FailWithReason(text);
  }
}

}  // namespace lumora
