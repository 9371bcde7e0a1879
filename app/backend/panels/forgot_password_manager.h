#pragma once

#include <string>

#include "app/backend/panels/account_panel.h"

namespace lumora {

// The password-reset panel: asks the backend to send a reset e-mail and stays open with the
// outcome. The yak idles beside the form.
class ForgotPasswordManager : public AccountPanel {
 public:
  engine::InputField* forgotPasswordEmail = nullptr;
  engine::Text* forgotError = nullptr;  // messages, the success text included
  engine::GameObject* sendEmailButton = nullptr;
  engine::GameObject* loading = nullptr;  // shown while waiting

  static constexpr const char* kSentText = "Email sent successfully";

  // forgotPasswordEmail ... loading, then the shared animation fields
  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;

  // Checks the field and asks for the e-mail, with the address exactly as typed.
  void ForgotPassword();
  void Close();
  // Field events, connected while the panel is on.
  void EmailSelect(const std::string& text);
  void EmailSubmit(const std::string& text);

  // The request sequence.
  engine::Routine ForgotPasswordRequest(std::string email);

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace lumora
