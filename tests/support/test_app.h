#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/core/game_manager.h"
#include "app/mirror/web_sockets_manager.h"
#include "tests/support/recording_voice.h"
#include "tests/support/test_engine.h"

namespace lumora::testing {

// The real main scene on the headless engine, with a temporary data folder.
class TestApp : public TestEngine {
 public:
  // Boots the main scene and steps one frame so every component has started.
  explicit TestApp(engine::ScreenSize size = {1920, 1080});
  // The app on a data folder of the test's (kept when the app ends).
  TestApp(engine::ScreenSize size, const std::filesystem::path& dataDir);
  // The same after prepare has run on the engine (settings, a stored file to start from).
  explicit TestApp(const std::function<void(TestEngine&)>& prepare,
                   engine::ScreenSize size = {1920, 1080});
  // The app with its own voice and mirroring channel, as the program runs it (what the
  // benchmarks measure): voice() and sent() are not there.
  struct AsTheProgramRuns {};
  explicit TestApp(AsTheProgramRuns, engine::ScreenSize size = {1920, 1080});

  GameManager& gm() { return *gm_; }
  WebSocketsManager& mirror() { return *mirror_; }
  // The mirroring texts sent so far.
  const std::vector<std::string>& sent();
  void ClearSent();

  // A main-scene panel by its object name ("LibraryPanel"), and whether it is on.
  engine::GameObject* Panel(const std::string& name);
  bool PanelOn(const std::string& name);
  // The voice the app speaks with in tests (it records what it is asked to say).
  RecordingVoice& voice() { return *voice_; }
  // Every clip played so far (clip name, one-shot or not).
  std::vector<std::string> playedClips() const;
  // How many times the clip was played so far.
  long timesPlayed(const std::string& clip) const;
  // Steps frames until the condition holds or maxSeconds of app time passed; whether it held.
  bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 10);
  // Gives an empty scene in place of the named activity or lesson scene.
  void StandInScene(const std::string& name);
  // Gives a scene file the loader refuses in place of the named scene.
  void BrokenScene(const std::string& name);
  // Whether a scene (an activity or lesson) is loaded.
  bool SceneLoaded(const std::string& name) { return scenes().IsLoaded(name); }

 private:
  void Boot(const std::function<void(TestEngine&)>& prepare, bool recording = true);

  GameManager* gm_ = nullptr;
  WebSocketsManager* mirror_ = nullptr;
  RecordingVoice* voice_ = nullptr;
};

}  // namespace lumora::testing
