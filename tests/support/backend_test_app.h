#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/backend/backend_records.h"
#include "app/store/player_data.h"
#include "tests/support/stand_in_backend.h"
#include "tests/support/test_app.h"

namespace lumora::testing {

// What the app starts from in a backend test.
struct BackendStart {
  std::optional<LoginData> storedLogin;  // credentials in the stored file
  std::vector<int> doneSetIds;           // the stored done list
  double timeoutSeconds = 5;             // the httpTimeoutSeconds setting
  std::string backendUrl;                // the backendUrl setting; "": the stand-in's
  engine::ScreenSize size{1920, 1080};   // the screen the app runs on
};

// The real main scene with its settings pointed at a stand-in backend before it boots, and
// the stored file written as given.
class BackendTestApp : public TestApp {
 public:
  BackendTestApp(StandInBackend& backend, const BackendStart& start = {});

  // Runs frames until no request is in flight, then half a second more so that panels have
  // finished opening or closing; false when requests were still running after 10 s.
  bool Settle();
  // The requests the stand-in received, each as "METHOD target body".
  std::vector<std::string> Requests() const;
  // Whether every request received carried the JSON content type.
  bool AllJson() const;
  // Taps a main-scene field ("LoginPanel/Card/Email") and types the text into it.
  void Fill(const std::string& field, const std::string& text);
  // Taps a main-scene object by its path under the canvas.
  bool TapCanvas(const std::string& path);
  // A main-scene object under the canvas, or nullptr.
  engine::GameObject* Canvas(const std::string& path);
  // The text of a panel's message label when it is shown, or nullopt.
  std::optional<std::string> Message(const std::string& panel);
  // Whether an object under the canvas is active in the hierarchy.
  bool Shown(const std::string& path);
  // The stored file as it is now.
  std::optional<PlayerData> Stored();

 private:
  StandInBackend& backend_;
};

}  // namespace lumora::testing
