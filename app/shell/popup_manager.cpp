/*
 * Fills the popup's text from the key in popupInfo each time the popup is enabled, then steps one
 * of two idle animations while it is shown. The same key picks the text, the animation and, on
 * closing, the panel to close, so it has to be set before the popup is enabled. The back key and
 * the bound Close method leave by the same call.
 */
#include "app/shell/popup_manager.h"

#include "app/core/media_speech.h"
#include "app/core/panel_navigation.h"
#include "app/core/progress.h"
#include "app/core/services.h"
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
  // The base call comes before the guard, so the popup listens for the back key even when there is
  // no controller or text to fill.
  ScreenComponent::OnEnable();
  if (!_services.controller || !infoText) return;
  // A key outside these four leaves the text as it was.
  if (_services.navigation->popupInfo == "ContactUs") {
    const engine::Settings& settings = engine().service<engine::Settings>();
    infoText->text = "For any queries or information, write to us at <br>" + settings.contactEmail +
                     " or WhatsApp <br>" + settings.contactPhone;
  } else if (_services.navigation->popupInfo == "AccountDeleted") {
    infoText->text = "Account deleted successfully. Thank you for using Lumora";
  } else if (_services.navigation->popupInfo == "NotSaved") {
    infoText->text = "Progress cannot be saved in <br>" +
                     _services.progress->PlayerFile().parent_path().string() +
                     "<br>Finished sets are lost when the app closes.";
  } else if (_services.navigation->popupInfo == "NotRead") {
    infoText->text = "The saved progress in <br>" +
                     _services.progress->PlayerFile().parent_path().string() +
                     "<br>could not be read. Progress starts afresh.";
  }
}

void PopupManager::Update() {
  if (!_services.controller) return;
  // It starts once both of its animations are in.
  if (_services.media->gorillaIdleAnimation.empty() ||
      _services.media->cheetahIdleAnimation.empty())
    return;
  const std::string& key = _services.navigation->popupInfo;
  if (key == "ContactUs" || key == "NotSaved" || key == "NotRead") {
    animator.Step(_services.media->gorillaIdleAnimation, engine().time().deltaTime);
  } else if (key == "AccountDeleted") {
    animator.Step(_services.media->cheetahIdleAnimation, engine().time().deltaTime);
  }
  // Reached only once both animations are in; until then the back key does not close the popup.
  if (BackPressed()) Close();
}

void PopupManager::Close() {
  if (_services.controller) _services.navigation->ClosePopupPanel(_services.navigation->popupInfo);
}

}  // namespace lumora
