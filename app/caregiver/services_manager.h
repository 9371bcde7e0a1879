#pragma once

#include <string>

#include "app/caregiver/back_button_screen.h"

namespace lumora {

// The services page: what the maker offers, with buttons that open the website, the services
// page and a mail to the contact address. Its back button slides out before each hand-over.
class ServicesManager : public BackButtonScreen {
 public:
  void Bind(engine::Methods& m) override;

  // The back button and the back key: back to the parents' corner half a second later.
  void Back();
  // Asks the platform to open an address. A button names its address by the setting that
  // holds it ("websiteUrl", "servicesUrl" or "contactEmail", which becomes a mail address);
  // any other text is taken as the address itself.
  void OpenWebsite(const std::string& url);
  // Shows the services page (bound to nothing: the page is already shown from the corner).
  void OpenServices();

 protected:
  void Update() override;
};

}  // namespace lumora
