#include "app/caregiver/services_manager.h"

#include "app/core/game_manager.h"
#include "engine/main/engine.h"
#include "engine/settings/settings.h"

namespace lumora {

void ServicesManager::Bind(engine::Methods& m) {
  m.Add("Back", [this] { Back(); });
  m.AddString("OpenWebsite", [this](const std::string& url) { OpenWebsite(url); });
  m.Add("OpenServices", [this] { OpenServices(); });
}

void ServicesManager::Update() {
  if (BackPressed()) Back();
}

void ServicesManager::Back() {
  HandOver(0.5, [](GameManager& g) { g.CloseServices(); });
}

void ServicesManager::OpenServices() {
  HandOver(0.25, [](GameManager& g) { g.OpenServices(); });
}

void ServicesManager::OpenWebsite(const std::string& url) {
  if (!_gameManager) return;
  const engine::Settings& s = engine().service<engine::Settings>();
  std::string address = url;
  if (url == "websiteUrl") address = s.websiteUrl;
  if (url == "servicesUrl") address = s.servicesUrl;
  if (url == "contactEmail") address = "mailto:" + s.contactEmail;
  _gameManager->OpenWebsite(address);
}

}  // namespace lumora
