#pragma once

#include <string>

#include "app/caregiver/back_button_screen.h"

namespace lumora {

// The list of demonstration videos for grown-ups: each button passes its video's path on the
// video host to OpenVideo. Its back button slides in when the list shows.
class DMListManager : public BackButtonScreen {
 public:
  void Bind(engine::Methods& m) override;

  // Remembers the video and hands over to the player at once.
  void OpenVideo(const std::string& url);
  // The back button and the back key: the back button slides out, and half a second later
  // the parents' corner comes back.
  void Back();

 protected:
  void Update() override;
};

}  // namespace lumora
