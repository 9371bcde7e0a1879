#include "app/shell/popup_manager.h"

#include "app/core/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/main/engine.h"
#include "engine/settings/settings.h"
#include "engine/ui/text.h"

namespace lumora {

void PopupManager::Describe(engine::Fields& f) {
  f.Field("infoText", infoText).Field("action", action);
  animator.Describe(f);
}

void PopupManager::Bind(engine::Methods& m) {
  m.Add("Close", [this] { Close(); });
  m.Add("Action", [this] { Action(); });
}

void PopupManager::OnEnable() {
  ScreenComponent::OnEnable();
  if (!_gameManager || !infoText) return;
  if (_gameManager->popupInfo == "ContactUs") {
    const engine::Settings& settings = engine().service<engine::Settings>();
    infoText->text = "For any queries or information, write to us at <br>" + settings.contactEmail +
                     " or WhatsApp <br>" + settings.contactPhone;
  } else if (_gameManager->popupInfo == "AccountDeleted") {
    infoText->text = "Account deleted successfully. Thank you for using Lumora";
  } else if (_gameManager->popupInfo == "NotSaved") {
    infoText->text = "Progress cannot be saved in <br>" +
                     _gameManager->PlayerFile().parent_path().string() +
                     "<br>Finished sets are lost when the app closes.";
  } else if (_gameManager->popupInfo == "NotRead") {
    infoText->text = "The saved progress in <br>" +
                     _gameManager->PlayerFile().parent_path().string() +
                     "<br>could not be read. Progress starts afresh.";
  }
}

void PopupManager::Update() {
  if (!_gameManager) return;
  // It starts once both of its animations are in.
  if (_gameManager->gorillaIdleAnimation.empty() || _gameManager->cheetahIdleAnimation.empty())
    return;
  const std::string& key = _gameManager->popupInfo;
  if (key == "ContactUs" || key == "NotSaved" || key == "NotRead") {
    animator.Step(_gameManager->gorillaIdleAnimation, engine().time().deltaTime);
  } else if (key == "AccountDeleted") {
    animator.Step(_gameManager->cheetahIdleAnimation, engine().time().deltaTime);
  }
  if (BackPressed()) Close();
}

void PopupManager::Close() {
  if (_gameManager) _gameManager->ClosePopupPanel(_gameManager->popupInfo);
}

}  // namespace lumora
