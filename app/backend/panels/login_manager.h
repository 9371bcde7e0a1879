#pragma once

#include <string>

#include "app/backend/panels/account_panel.h"

namespace lumora {

// The login panel: signs the caregiver in, looks up the account's app record (creating it
// when there is none) and synchronises progress when the record was found. The elephant
// idles beside the form.
class LoginManager : public AccountPanel {
 public:
  engine::InputField* loginEmail = nullptr;
  engine::InputField* loginPassword = nullptr;
  engine::Text* loginError = nullptr;  // messages
  engine::GameObject* loginButton = nullptr;
  engine::GameObject* loginLoading = nullptr;     // shown while waiting
  engine::GameObject* loginToRegister = nullptr;  // link to the registration panel
  engine::Text* infoText = nullptr;               // lines added by AddToInformation

  // loginEmail ... loginToRegister, the shared animation fields, infoText
  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;

  // Checks the fields and signs in.
  void Login();
  void CloseLogin();
  // Closes this panel and opens the password reset.
  void OpenForgotPassword();
  void GoToRegister();
  // Field events, connected while the panel is on.
  void EmailSelect(const std::string& text);
  void EmailSubmit(const std::string& text);
  void PasswordSelect(const std::string& text);
  void PasswordSubmit(const std::string& text);
  // Appends a line break and the text to infoText.
  void AddToInformation(const std::string& text);

  // The request sequences: login, then the record lookup, then (no record) its creation.
  engine::Routine LoginRequest(std::string email, std::string password);
  engine::Routine LumoraUserGetRequest(int userId);
  engine::Routine LumoraUserPostRequest(int userId);

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace lumora
