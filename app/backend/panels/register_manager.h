#pragma once

#include <string>

#include "app/backend/panels/account_panel.h"

namespace lumora {

// The registration panel: creates an account and its app record. The new account is signed
// in until the app ends; nothing is stored and progress is not synchronised. The cheetah
// idles beside the form.
class RegisterManager : public AccountPanel {
 public:
  engine::InputField* registerName = nullptr;
  engine::InputField* registerEmail = nullptr;
  engine::InputField* registerConfirmEmail = nullptr;
  engine::InputField* registerPassword = nullptr;
  engine::Text* registerError = nullptr;  // messages
  engine::GameObject* registerButton = nullptr;
  engine::GameObject* registerLoading = nullptr;  // shown while waiting
  engine::GameObject* registerToLogin = nullptr;  // link to the login panel

  // registerName ... registerToLogin, then the shared animation fields
  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;

  // Checks the fields and creates the account.
  void Register();
  void CloseRegister();
  void GoToLogin();
  // The reset when the panel is shown: fields cleared, message and loading hidden.
  void InitUi();
  // Field events, connected while the panel is on.
  void NameSelect(const std::string& text);
  void NameSubmit(const std::string& text);
  void EmailSelect(const std::string& text);
  void EmailSubmit(const std::string& text);
  void ConfirmEmailSelect(const std::string& text);
  void ConfirmEmailSubmit(const std::string& text);
  void PasswordSelect(const std::string& text);
  void PasswordSubmit(const std::string& text);

  // The request sequences: the account, then its app record.
  engine::Routine RegisterRequest(std::string name, std::string email, std::string password);
  engine::Routine LumoraUserPostRequest(int userId);

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace lumora
