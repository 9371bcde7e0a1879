#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/fixture_host.h"
#include "tests/support/play_mode.h"
#include "tests/support/recording_voice.h"
#include "tests/support/test_engine.h"

namespace lumora {
class WebSocketsManager;
}  // namespace lumora

namespace lumora::testing {

// An activity scene on the headless engine without the main scene: a small host scene holds
// a FixtureHost and a WebSocketsManager on an in-memory channel. Its readers are named as the
// whole app's (TestApp) are, so a test reads the same facts on either.
class FixtureApp : public TestEngine {
 public:
  // Loads the host scene; its frame animations and letter frames load on the frames after.
  explicit FixtureApp(engine::ScreenSize size = {1920, 1080});

  FixtureHost& host() { return *host_; }
  // The mirroring component (a test that reads it includes app/mirror/web_sockets_manager.h).
  WebSocketsManager& mirror() { return *mirror_; }

  // Loads the scene that plays a set (an animal game's number for kAnimalGame), played in that
  // mode, as TestApp::OpenSet opens it in the app, once the host's frames are loaded (a test
  // sees every animation the scene asks for); false when no scene plays it or it did not load.
  bool OpenSet(int setId, PlayMode mode = PlayMode::kSingle);
  // Opens a set and waits until its scene's activity takes answers; false when it never does.
  bool OpenAndWait(int setId, PlayMode mode = PlayMode::kSingle);

  // The sets the scenes recorded as won, in order.
  const std::vector<int>& doneList() const { return host_->doneSetIds; }
  // The set ID (or animal game number) the open scene plays.
  int setNumber() const { return host_->setNumber; }
  // The activity scene opened last while it stays loaded; "" when none is.
  std::string openScene();
  // The mirroring texts sent so far.
  const std::vector<std::string>& sent();
  void ClearSent();
  // The voice the host speaks with (it records what it is asked to say).
  RecordingVoice& voice() { return *voice_; }
  // Whether a scene is loaded.
  bool SceneLoaded(const std::string& name) { return scenes().IsLoaded(name); }

 private:
  // Steps until the host has loaded its frames.
  void WaitForPreloads();

  FixtureHost* host_ = nullptr;
  WebSocketsManager* mirror_ = nullptr;
  RecordingVoice* voice_ = nullptr;
  std::string openScene_;
};

}  // namespace lumora::testing
