#pragma once

namespace lumora::engine {
class Component;
class Engine;
}  // namespace lumora::engine

namespace lumora {

class GameManager;
class PlaySession;
class Progress;
class PanelNavigation;
class MediaSpeech;
class AccountService;
class LessonLauncher;

// The controller's services, for a screen that includes only the service headers it uses.
// Every pointer is nullptr while the main scene has no GameManager.
struct Services {
  GameManager* controller = nullptr;
  engine::Component* host = nullptr;  // the controller as a component: it owns routines that
                                      // outlive a screen
  PlaySession* play = nullptr;
  Progress* progress = nullptr;
  PanelNavigation* navigation = nullptr;
  MediaSpeech* media = nullptr;
  AccountService* account = nullptr;
  LessonLauncher* lessons = nullptr;
};

// The services of the GameManager of the loaded scenes (inactive objects included).
Services FindServices(engine::Engine& engine);

}  // namespace lumora
