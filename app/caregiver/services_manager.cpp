/*
 * Registers the page's actions under the names its buttons call and turns each into a call on the
 * shared navigation. Leaving or opening the page goes through HandOver with a delay, while an
 * address is opened at once.
 */
#include "app/caregiver/services_manager.h"

#include "app/core/panel_navigation.h"
#include "app/core/services.h"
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
  HandOver(0.5, [](const Services& g) { g.navigation->CloseServices(); });
}

void ServicesManager::OpenServices() {
  HandOver(0.25, [](const Services& g) { g.navigation->OpenServices(); });
}

void ServicesManager::OpenWebsite(const std::string& url) {
  if (!_services.controller) return;
  const engine::Settings& s = engine().service<engine::Settings>();
  std::string address = url;
  // The tests look at url, not at address, so a setting whose value happens to equal another
  // setting's name is not replaced a second time.
  if (url == "websiteUrl") address = s.websiteUrl;
  if (url == "servicesUrl") address = s.servicesUrl;
  if (url == "contactEmail") address = "mailto:" + s.contactEmail;
  _services.navigation->OpenWebsite(address);
}

}  // namespace lumora
