/*
 * Sends the back button and the back key through one Back(), which picks the GameManager call for
 * the next screen from the backTo string.
 */
#include "app/shell/coming_soon_screen.h"

#include "app/core/game_manager.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/methods.h"

namespace lumora {

void ComingSoonScreen::Describe(engine::Fields& f) { f.Field("backTo", backTo); }

void ComingSoonScreen::Bind(engine::Methods& m) {
  m.Add("Back", [this] { Back(); });
}

void ComingSoonScreen::Update() {
  if (BackPressed()) Back();
}

void ComingSoonScreen::Back() {
  if (!_gameManager || !gameObject().activeSelf()) return;
  // Hidden first, so a second Back finds activeSelf false and opens nothing more.
  gameObject().SetActive(false);
  if (backTo == "ParentsCorner") {
    _gameManager->OpenParentCornerPanel();
  } else if (backTo == "DemonstrationList") {
    _gameManager->OpenDMListPanel();
  } else if (backTo == "Home") {
    _gameManager->OpenHomePanel();
  } else if (backTo == "Library") {
    _gameManager->OpenLibraryPanel();
  } else {
    // This screen is already hidden here, so an unknown or empty name must still open some screen.
    engine::Log::Warning("a screen to come has no way back: " + backTo);
    _gameManager->OpenHomePanel();
  }
}

}  // namespace lumora
