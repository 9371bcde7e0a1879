// The mirror reaches the app's controller only as a MirrorHost taken from the object its
// _gameManagerObject names: a stand-in host on a scene of its own, without the main scene.
#include "app/mirror/mirror_host.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/mirror/web_sockets_manager.h"
#include "engine/json/json_fields.h"
#include "tests/support/test_engine.h"

namespace lumora {
namespace {

// A controller that records which of its operations the mirror called.
class RecordingHost : public engine::Component, public MirrorHost {
 public:
  std::vector<std::string> calls;

  void OpenLibrary() override { calls.push_back("OpenLibrary"); }
  void CloseLibrary() override { calls.push_back("CloseLibrary"); }
  void OpenMenu() override { calls.push_back("OpenMenu"); }
  void CloseMenu() override { calls.push_back("CloseMenu"); }
  void CloseLogin() override { calls.push_back("CloseLogin"); }
  void MenuLoginLogout() override { calls.push_back("MenuLoginLogout"); }
  // The one override that leaves no entry in calls: it is const and gives a fixed answer, so
  // asking it can't upset the exact comparisons in the test.
  bool SetSceneBusy() const override { return false; }
  void PutAwayScreens() override { calls.push_back("PutAwayScreens"); }
};

struct HostScene : testing::TestEngine {
  HostScene() {
    // Registered before the load, because the scene data names the component only by this string.
    engine().registry().Register<RecordingHost>("RecordingHost");
    const engine::Json controller = {{"name", "Controller"},
                                     {"components", {{{"type", "RecordingHost"}}}}};
    const engine::Json mirror = {
        {"name", "Mirror"},
        {"components",
         {{{"type", "WebSocketsManager"},
           {"fields", {{"_gameManagerObject", {{"ref", "Controller"}}}}}}}}};
    scenes().ProvideScene("HostScene", {{"scene", "HostScene"},
                                        {"objects", engine::Json::array({controller, mirror})}});
    // ASSERT_ macros return from the enclosing function and so can't be used in a constructor; a
    // failed load is thrown instead, and gtest reports the exception as a failure.
    if (!LoadScene("HostScene")) throw std::runtime_error("the host scene did not load");
    host = scenes().FindFirst<RecordingHost>();
    manager = scenes().FindFirst<WebSocketsManager>();
  }
  // Both pointers are borrowed from the loaded scene, so the test checks them for null before it
  // uses them.
  RecordingHost* host = nullptr;
  WebSocketsManager* manager = nullptr;
};

TEST(MirrorHost, EachControllerCommandCallsItsOneOperationOnTheHostOfTheNamedObject) {
  HostScene scene;
  ASSERT_NE(scene.host, nullptr);
  ASSERT_NE(scene.manager, nullptr);
  ASSERT_EQ(scene.manager->_gameManager, scene.host);
  const std::pair<const char*, const char*> cases[] = {
      {"_OpenLibrary", "OpenLibrary"}, {"_CloseLibrary", "CloseLibrary"},
      {"_OpenMenu", "OpenMenu"},       {"_CloseMenu", "CloseMenu"},
      {"_CloseLogin", "CloseLogin"},   {"_MenuLoginLogout", "MenuLoginLogout"},
  };
  for (const auto& [text, operation] : cases) {
    SCOPED_TRACE(text);
    // With an empty start, the comparison below demands exactly one entry: a missed, doubled or
    // wrong call fails for that text alone.
    scene.host->calls.clear();
    scene.manager->ReceivedThisMessage(text);
    EXPECT_EQ(scene.host->calls, std::vector<std::string>{operation});
  }
  // Texts that name no controller screen leave the host alone.
  scene.host->calls.clear();
  // Near misses show that the whole text must match: "_openLibrary" differs only in case,
  // "_OpenLibrary " only by its trailing space.
  for (const char* text : {"_OpenLogin", "_openLibrary", "_OpenLibrary ", "_State:OpenedLibrary"}) {
    scene.manager->ReceivedThisMessage(text);
  }
  EXPECT_TRUE(scene.host->calls.empty());
}

}  // namespace
}  // namespace lumora
