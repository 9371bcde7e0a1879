#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/math.h"
#include "tests/support/test_engine.h"

namespace lumora::testing {

// Drives the real app, or an activity scene on the fixture host, the way a child (or the
// caregiver beside them) does: by pressing what is on the screen. Every step waits, on the
// virtual clock, for what it taps to take taps, and fails the test with a message when it never
// does. Paths are "Scene:Path/To/Object"; a path without a scene is looked up in the main
// scene's canvas. The way to a set through home and the menus needs the main scene (TestApp).
class Child {
 public:
  explicit Child(TestEngine& app) : app_(app) {}

  // Waits out the splash until the home screen takes taps.
  void ReachHome();
  // From the home screen: the library, then a category's tile ("IdentifyNouns", "Maths").
  void OpenCategory(const std::string& tile);
  // In the open category menu: the play button of a level ("Animals"): the level's sets one
  // after another.
  void PlayLevel(const std::string& level);
  // In the open category menu: opens a level's list and presses one set's button.
  void OpenSet(const std::string& level, int setId);
  // Home, library, category and one set, in one go.
  void OpenSetFromHome(const std::string& tile, const std::string& level, int setId);
  // On the open level map: the game's section, the trail swiped until its button shows, and
  // the button (numbers 1-54 basic, 55-108 intermediate).
  void OpenAnimalGame(int number);

  // Waits until a scene has started and its activity takes answers (waiting() on its
  // ActivityBase), or fails.
  void WaitForScene(const std::string& scene);

  // Presses and releases on an object (a UI element or a world object with a collider), once
  // it is on screen; false when it never is.
  bool Tap(const std::string& path);
  // Presses on an object, drags to another object (or a world point), and lets go.
  bool Drag(const std::string& from, const std::string& to, int steps = 8);
  bool DragTo(const std::string& from, engine::Vec3 worldPoint, int steps = 8);
  // The back key.
  void PressBack() { app_.PressBack(); }
  // Presses an object and keeps holding it, once it is on screen (false when it never is);
  // Release lets the press go where it went down.
  bool Press(const std::string& path);
  void Release();

  // The category menu panel that was opened last ("CategoryIdentifyNounsPanel").
  const std::string& menuPanel() const { return menuPanel_; }

 private:
  std::string Resolve(const std::string& path) const;
  // Whether a main-scene panel ("HomePanel") is on.
  bool PanelOn(const std::string& panel) const;
  // Swipes a scroll list along its axis until the object is on screen; false, with a
  // failure, when it never is.
  bool SwipeIntoView(const std::string& path, const std::string& list, int maxSwipes);
  // Taps a part ("Play", "Toggle") of a level's row in the open menu, swiping the list of
  // levels when the level is off screen.
  bool TapLevel(const std::string& level, const std::string& part);
  // Waits until the object is active and its centre is on screen and unclipped.
  bool WaitOnScreen(const std::string& path, engine::Vec2& at, double maxSeconds = 5);

  TestEngine& app_;
  std::string menuPanel_;
  engine::Vec2 pressedAt_;
};

// Opens a set the way the test's engine plays it: in the whole app (TestApp) from home through
// the library tile and the level's list by pointer, on the fixture host (FixtureApp) at once.
template <class App>
void OpenSetOn(App& app, Child& child, const std::string& tile, const std::string& level,
               int setId) {
  if constexpr (requires { app.gm(); }) {
    child.OpenSetFromHome(tile, level, setId);
  } else {
    ASSERT_TRUE(app.OpenSet(setId)) << "no scene plays set " << setId;
  }
}

}  // namespace lumora::testing
