#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/core/services.h"
#include "tests/support/play_mode.h"
#include "tests/support/recording_voice.h"
#include "tests/support/test_engine.h"

namespace lumora {
class ActivityHost;
class WebSocketsManager;
}  // namespace lumora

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

  // The controller (a test that reads it includes app/core/game_manager.h), and its services.
  GameManager& gm() { return *services_.controller; }
  const Services& services() const { return services_; }
  // Each service of the controller (a test includes the header of each one it reads).
  PlaySession& play() { return *services_.play; }
  Progress& progress() { return *services_.progress; }
  PanelNavigation& navigation() { return *services_.navigation; }
  MediaSpeech& media() { return *services_.media; }
  AccountService& account() { return *services_.account; }
  LessonLauncher& lessons() { return *services_.lessons; }
  // The controller as the activity scenes see it.
  ActivityHost& activityHost();
  // The mirroring component (a test that reads it includes app/mirror/web_sockets_manager.h).
  WebSocketsManager& mirror() { return *mirror_; }
  // The mirroring texts sent so far.
  const std::vector<std::string>& sent();
  void ClearSent();

  // A main-scene panel by its object name ("LibraryPanel"), and whether it is on.
  engine::GameObject* Panel(const std::string& name);
  bool PanelOn(const std::string& name);
  // The voice the app speaks with in tests (it records what it is asked to say).
  RecordingVoice& voice() { return *voice_; }
  // The sets won so far, in order (the controller's done list).
  const std::vector<int>& doneList() const;
  // The set ID (or animal game number) opened last.
  int setNumber() const;
  // The activity or lesson scene loaded over the main scene; "" when none is.
  std::string openScene() const;
  // Opens a set as its menu launches it: past the splash and the home screen to the menu of
  // the set's category, then the menu's launch of the set (kSingle) or of the level that
  // holds it (kLevel: the level's first set not done); kAnimalGame opens the game of that
  // number from the level map. The scene loads on later frames.
  void OpenSet(int setId, PlayMode mode = PlayMode::kSingle);
  // Gives an empty scene in place of the named activity or lesson scene.
  void StandInScene(const std::string& name);
  // Gives a scene file the loader refuses in place of the named scene.
  void BrokenScene(const std::string& name);
  // Whether a scene (an activity or lesson) is loaded.
  bool SceneLoaded(const std::string& name) { return scenes().IsLoaded(name); }

 private:
  void Boot(const std::function<void(TestEngine&)>& prepare, bool recording = true);

  Services services_;
  WebSocketsManager* mirror_ = nullptr;
  RecordingVoice* voice_ = nullptr;
};

}  // namespace lumora::testing
