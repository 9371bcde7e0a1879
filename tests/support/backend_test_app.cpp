#include "tests/support/backend_test_app.h"

#include "app/app.h"
#include "app/store/save_system.h"
#include "engine/core/game_object.h"
#include "engine/net/http_client.h"
#include "engine/platform/key_store.h"
#include "engine/platform/protected_string.h"
#include "engine/settings/settings.h"
#include "engine/ui/text.h"

namespace lumora::testing {

// The lambda takes the backend parameter and not backend_, because the TestApp base is built
// before this class's members exist.
BackendTestApp::BackendTestApp(StandInBackend& backend, const BackendStart& start)
    : TestApp(
          [&backend, &start](TestEngine& e) {
            auto& settings = e.engine().service<engine::Settings>();
            settings.backendUrl = start.backendUrl.empty() ? backend.BaseUrl() : start.backendUrl;
            settings.httpTimeoutSeconds = start.timeoutSeconds;
            PlayerData data;
            data.doneSetIds = start.doneSetIds;
            if (start.storedLogin) {
              data.isLoggedIn = true;
              data.email = start.storedLogin->email;
              // Protected with this engine's own key store. If that fails, the password is stored
              // empty while the login flag stays set.
              data.password =
                  engine::ProtectedString::Protect(e.engine().service<engine::KeyStore>(),
                                                   start.storedLogin->password)
                      .value_or("");
            }
            // Written even without a stored login, so the done sets reach the app either way.
            SaveSystem::SavePlayer(SaveSystem::PlayerFile(e.dataDir()), data);
          },
          start.size),
      backend_(backend) {}

bool BackendTestApp::Settle() {
  auto& http = engine().service<engine::HttpClient>();
  // True at once if no request is pending yet, so the action that sends one must come first. The
  // extra step runs even when the wait fails.
  const bool done = RunUntil([&] { return http.pending() == 0; });
  Step(0.6);
  return done;
}

std::vector<std::string> BackendTestApp::Requests() const {
  std::vector<std::string> out;
  // A request without a body still ends in the space after its target.
  for (const auto& r : backend_.received()) out.push_back(r.method + " " + r.target + " " + r.body);
  return out;
}

bool BackendTestApp::AllJson() const {
  for (const auto& r : backend_.received()) {
    // An exact match: a charset added to the type counts as a failure. With no requests at all the
    // answer is true.
    if (r.Header("Content-Type") != "application/json") return false;
  }
  return true;
}

void BackendTestApp::Fill(const std::string& field, const std::string& text) {
  TapCanvas(field);
  Type(text);
}

bool BackendTestApp::TapCanvas(const std::string& path) {
  return Tap(std::string(kMainSceneName) + ":Canvas/" + path);
}

engine::GameObject* BackendTestApp::Canvas(const std::string& path) {
  return Find(std::string(kMainSceneName) + ":Canvas/" + path);
}

std::optional<std::string> BackendTestApp::Message(const std::string& panel) {
  engine::GameObject* label = Canvas(panel + "/Card/Message");
  // A label under a hidden parent counts as no message, which keeps it apart from a shown but
  // empty text.
  if (!label || !label->activeInHierarchy()) return std::nullopt;
  return label->Get<engine::Text>()->text;
}

bool BackendTestApp::Shown(const std::string& path) {
  engine::GameObject* go = Canvas(path);
  return go && go->activeInHierarchy();
}

std::optional<PlayerData> BackendTestApp::Stored() {
  // Read from disk on each call, so it gives what was saved and not what the app holds in memory.
  return SaveSystem::LoadPlayer(SaveSystem::PlayerFile(dataDir()));
}

}  // namespace lumora::testing
