#pragma once

namespace lumora {

// What the mirroring receiver needs of the app's central controller, and nothing more: the
// controller's own screens a peer may open and close, and the two checks around a set a peer
// opens. GameManager implements it; WebSocketsManager takes it from the object its
// _gameManagerObject names, so the mirror never sees the controller's class.
class MirrorHost {
 public:
  virtual ~MirrorHost() = default;

  // The library screen, shown or put away with its slides and state texts.
  virtual void OpenLibrary() = 0;
  virtual void CloseLibrary() = 0;
  // The menu overlay and the login overlay.
  virtual void OpenMenu() = 0;
  virtual void CloseMenu() = 0;
  virtual void CloseLogin() = 0;
  // The menu's log-in or log-out button, as the child presses it.
  virtual void MenuLoginLogout() = 0;

  // Whether an activity or lesson scene is loading or open: a set the peer names
  // meanwhile opens nothing.
  virtual bool SetSceneBusy() const = 0;
  // Puts away whatever screen this device shows, so that a set the peer opens is not hidden
  // beneath it.
  virtual void PutAwayScreens() = 0;
};

}  // namespace lumora
