/*
 * Fills the side menu from the current account and hands its taps on to the account and navigation
 * services. OnEnable brings the e-mail, the login caption and the delete button in line with the
 * login state; the handlers do no work of their own beyond setting what the next panel is to read.
 * They call the services only while _services.controller is set. Share and Rate go through
 * OpenWebsite, and the back key ends in Close like the bound method.
 */
#include "app/shell/menu_manager.h"

#include "app/core/account_service.h"
#include "app/core/media_speech.h"
#include "app/core/panel_navigation.h"
#include "app/core/services.h"
#include "engine/core/game_object.h"
#include "engine/main/engine.h"
#include "engine/settings/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace lumora {

void MenuManager::Describe(engine::Fields& f) {
  f.Field("userEmail", userEmail)
      .Field("buttonLoginLogout", buttonLoginLogout)
      .Field("deleteAccount", deleteAccount);
  animator.Describe(f);
}

void MenuManager::Bind(engine::Methods& m) {
  m.Add("LoginLogout", [this] { LoginLogout(); });
  m.Add("HowToUseThisApp", [this] { HowToUseThisApp(); });
  m.Add("Share", [this] { Share(); });
  m.Add("Rate", [this] { Rate(); });
  m.Add("ContactUs", [this] { ContactUs(); });
  m.Add("DeleteAccount", [this] { DeleteAccount(); });
  m.AddString("OpenWebsite", [this](const std::string& url) { OpenWebsite(url); });
  m.Add("Close", [this] { Close(); });
}

void MenuManager::OnEnable() {
  ScreenComponent::OnEnable();
  if (!_services.controller) return;
  // Read anew at each enable, so a login or logout made while the menu was off shows at the next
  // opening.
  const bool loggedIn = _services.account->currentUser.has_value();
  if (userEmail) userEmail->text = loggedIn ? _services.account->currentUser->email : "";
  if (engine::GameObject* caption =
          buttonLoginLogout ? buttonLoginLogout->FindChild("Caption") : nullptr) {
    if (auto* label = caption->Get<engine::Text>()) {
      label->text = loggedIn ? "Logout" : "Login";
    }
  }
  // The delete button shows only with an account: the label's button, or the label itself.
  if (deleteAccount) {
    engine::GameObject& label = deleteAccount->gameObject();
    engine::GameObject* button =
        label.parent() && label.parent()->Get<engine::Button>() ? label.parent() : &label;
    button->SetActive(loggedIn);
  }
}

void MenuManager::Update() {
  if (!_services.controller) return;
  // Step returns false until penguinWaveAnimation first holds frames, and the back key is not
  // looked at before then.
  if (!animator.Step(_services.media->penguinWaveAnimation, engine().time().deltaTime)) return;
  if (BackPressed()) Close();
}

void MenuManager::LoginLogout() {
  if (_services.controller) _services.account->MenuLoginLogout();
}

void MenuManager::HowToUseThisApp() {
  if (!_services.controller) return;
  _services.navigation->CloseMenu();
  _services.navigation->OpenHowToUseThisApp();
}

void MenuManager::Share() { OpenWebsite(engine().service<engine::Settings>().storeUrl); }

void MenuManager::Rate() { OpenWebsite(engine().service<engine::Settings>().storeUrl); }

void MenuManager::ContactUs() {
  if (!_services.controller) return;
  // Set before the panel opens, so the value is in place for whatever the opening runs.
  _services.navigation->popupInfo = "ContactUs";
  _services.navigation->OpenPopupPanel("ContactUs");
}

void MenuManager::DeleteAccount() {
  if (!_services.controller) return;
  _services.navigation->CloseMenu();
  // Nothing is deleted here: the request is noted first, then the lock opens.
  _services.navigation->parentLockInfo = "PermissionDeleteAccount";
  _services.navigation->OpenParentLock();
}

void MenuManager::OpenWebsite(const std::string& url) {
  if (_services.controller) _services.navigation->OpenWebsite(url);
}

void MenuManager::Close() {
  if (_services.controller) _services.navigation->CloseMenu();
}

}  // namespace lumora
