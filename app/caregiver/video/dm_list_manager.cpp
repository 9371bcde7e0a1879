/*
 * Passes the chosen video to the player page through the navigation's dmVideo and opens that page
 * without a delay, while going back takes the delayed HandOver.
 */
#include "app/caregiver/video/dm_list_manager.h"

#include "app/core/panel_navigation.h"
#include "app/core/services.h"
#include "engine/core/methods.h"

namespace lumora {

void DMListManager::Bind(engine::Methods& m) {
  m.AddString("OpenVideo", [this](const std::string& url) { OpenVideo(url); });
  m.Add("Back", [this] { Back(); });
  m.Add("MoveInUI", [this] { MoveInUI(); });
  m.Add("MoveOutUI", [this] { MoveOutUI(); });
}

void DMListManager::Update() {
  if (BackPressed()) Back();
}

void DMListManager::OpenVideo(const std::string& url) {
  if (!_services.controller) return;
  // Set before the page opens: the player's OnEnable reads dmVideo and fetches nothing when it is
  // empty.
  _services.navigation->dmVideo = url;
  _services.navigation->OpenDMVideo();
}

void DMListManager::Back() {
  HandOver(0.5, [](const Services& g) { g.navigation->CloseDMList(); });
}

}  // namespace lumora
