#pragma once

#include <string>

#include "app/shell/panel_animator.h"
#include "app/shell/screen_component.h"

namespace lumora::engine {
class Text;
}

namespace lumora {

// The side menu: the account's e-mail and the login/logout switch, help, sharing, rating,
// contact and the account deletion (behind the parental gate).
class MenuManager : public ScreenComponent {
 public:
  engine::Text* userEmail = nullptr;
  engine::GameObject* buttonLoginLogout = nullptr;  // its first child is its label
  engine::Text* deleteAccount = nullptr;  // the delete button's text; its object shows or hides
  PanelAnimator animator;

  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;

  void LoginLogout();
  void HowToUseThisApp();
  void Share();
  void Rate();
  void ContactUs();
  void DeleteAccount();
  void OpenWebsite(const std::string& url);
  void Close();

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace lumora
