/*
 * Turns object paths into pointer input on the running app. An action first waits in WaitOnScreen
 * until its target is active, visible and at rest, then passes the screen point to the engine
 * fixture's tap, press or drag call. The navigation methods chain these actions. OpenCategory
 * stores the open menu's panel name in menuPanel_, and PlayLevel and OpenSet build their paths
 * from it, so it has to run before them. Press and Release are likewise tied together, through
 * pressedAt_.
 */
#include "tests/support/child.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "app/activities/common/activity_base.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/canvas_walker.h"
#include "engine/ui/scroll_rect.h"
#include "engine/world2d/physics_2d.h"

namespace lumora::testing {

// A colon anywhere marks the path as already carrying its scene, and it passes unchanged. Without
// one, "HomePanel/Library" becomes "Main:Canvas/HomePanel/Library".
std::string Child::Resolve(const std::string& path) const {
  return path.find(':') == std::string::npos ? "Main:Canvas/" + path : path;
}

// A missing panel counts as off and is no failure, so this can be polled while the scene is still
// loading. A panel under an inactive parent is off too, whatever its own flag says.
bool Child::PanelOn(const std::string& panel) const {
  engine::GameObject* p = app_.Find(Resolve(panel));
  return p && p->activeInHierarchy();
}

// Polls the object's screen point and writes it to at only on success. The object is looked up
// again by path in each poll, so one that is created or replaced during the wait is still found.
bool Child::WaitOnScreen(const std::string& path, engine::Vec2& at, double maxSeconds) {
  const std::string full = Resolve(path);
  const engine::ScreenSize screen = app_.engine().screenSize();
  // A child taps what stands still: the point must be the same two frames running.
  std::optional<engine::Vec2> last;
  return app_.StepUntil(
      [&] {
        engine::GameObject* go = app_.Find(full);
        if (!go || !go->activeInHierarchy()) return false;
        const auto p = app_.ScreenPointOf(*go);
        // The far edges are outside: on a screen 1920 wide, x = 1919.5 can be tapped and x = 1920
        // cannot.
        if (!p || p->x < 0 || p->y < 0 || p->x >= screen.width || p->y >= screen.height) {
          return false;
        }
        // Inside every scroll view it stands in: a list scrolled away is not tappable.
        for (engine::GameObject* up = go->parent(); up; up = up->parent()) {
          auto* scroll = up->Get<engine::ScrollRect>();
          if (!scroll) continue;
          // Only a view's content moves in it: other children of its object stand still.
          bool inContent = false;
          // Starts at the object itself, so the content object counts as being in its own list.
          for (engine::GameObject* c = go; c && !inContent; c = c->parent()) {
            inContent = c == scroll->content;
          }
          if (!inContent) continue;
          // A scroll view with no viewport set is clipped by its own object's rectangle.
          engine::GameObject* viewport = scroll->viewport ? scroll->viewport : up;
          // A control beside the viewport (the library's tab switch) is not in the list.
          bool inViewport = false;
          for (engine::GameObject* a = go; a && !inViewport; a = a->parent()) {
            inViewport = a == viewport;
          }
          if (!inViewport) continue;
          const auto node = engine::CanvasWalker::NodeOf(*viewport);
          if (!node) continue;
          const engine::Vec2 a = node->toScreen.Apply(node->rect.min);
          const engine::Vec2 b = node->toScreen.Apply(node->rect.max);
          // The transform to the screen may flip an axis, which would make the rectangle's min
          // corner the larger one, so the corners are sorted on each axis before the test.
          const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
          const float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
          if (p->x < x0 || p->x > x1 || p->y < y0 || p->y > y1) return false;
        }
        // Movement under half a pixel on both axes counts as still: from x = 100 to 100.4 passes,
        // to 100.6 does not. The first point found can't pass, because there is nothing to compare
        // it with.
        const bool still =
            last && std::abs(last->x - p->x) < 0.5f && std::abs(last->y - p->y) < 0.5f;
        // Stored before the stillness check returns, so the next poll measures movement since this
        // one and not since the first point seen.
        last = *p;
        if (!still) return false;
        at = *p;
        return true;
      },
      maxSeconds);
}

bool Child::Tap(const std::string& path) {
  engine::Vec2 at;
  if (!WaitOnScreen(path, at)) {
    ADD_FAILURE() << "never on screen to tap: " << path;
    return false;
  }
  app_.TapScreen(at);
  return true;
}

bool Child::Press(const std::string& path) {
  // The point goes into the member, so that Release can lift the pointer at the same place even if
  // the object has moved or gone by then.
  if (!WaitOnScreen(path, pressedAt_)) {
    ADD_FAILURE() << "never on screen to press: " << path;
    return false;
  }
  app_.PointerDown(pressedAt_);
  // Runs a frame with the pointer down, so the press and a later Release fall in different frames.
  app_.Frame();
  return true;
}

// Needs an earlier successful Press, which sets the point; no object is looked up here.
void Child::Release() {
  app_.PointerUp(pressedAt_);
  app_.Frame();
}

bool Child::Drag(const std::string& from, const std::string& to, int steps) {
  engine::Vec2 a, b;
  // Both ends are found before the pointer goes down, and the points then stay fixed: a target
  // that moves during the drag is not followed. When the start never shows, the end is not waited
  // for.
  if (!WaitOnScreen(from, a) || !WaitOnScreen(to, b)) {
    ADD_FAILURE() << "never on screen to drag: " << from << " to " << to;
    return false;
  }
  app_.DragScreen(a, b, steps);
  return true;
}

bool Child::DragTo(const std::string& from, engine::Vec3 worldPoint, int steps) {
  engine::Vec2 a;
  // The world point is projected once, before the wait for the object, so the drag ends where that
  // point lay on the screen at the time of the call. A point with no screen position fails the
  // drag.
  const auto b = engine::Physics2D::WorldToScreen(app_.engine(), worldPoint);
  if (!WaitOnScreen(from, a) || !b) {
    ADD_FAILURE() << "never on screen to drag: " << from;
    return false;
  }
  app_.DragScreen(a, *b, steps);
  return true;
}

void Child::ReachHome() {
  // The splash waits on pictures and frames decoded beside the frame loop: on a busy machine
  // they take real time however fast the virtual clock runs.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // Each round allows 15 s of virtual time, and rounds repeat until 60 s of real time have passed.
  // The real clock is read only after a round has failed, so a home screen that opens late in the
  // last round still counts.
  while (!app_.StepUntil([&] { return PanelOn("HomePanel"); }, 15)) {
    ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the home screen never opened";
  }
}

void Child::OpenCategory(const std::string& tile) {
  ASSERT_TRUE(Tap("HomePanel/Library"));
  // Further along the row: swipe it until the tile shows.
  ASSERT_TRUE(
      SwipeIntoView("LibraryPanel/ViewExercises/Content/" + tile, "LibraryPanel/ViewExercises", 8));
  ASSERT_TRUE(Tap("LibraryPanel/ViewExercises/Content/" + tile));
  // "Maths" gives "CategoryMathsPanel". The name is set before the wait because the wait's
  // condition reads it.
  menuPanel_ = "Category" + tile + "Panel";
  ASSERT_TRUE(app_.StepUntil([&] { return PanelOn(menuPanel_); })) << menuPanel_ << " never opened";
}

// Needs menuPanel_ from OpenCategory. With "CategoryMathsPanel" open, level "Animals" and part
// "Play" give "CategoryMathsPanel/Levels/Content/LevelAnimals/Play". The tap is tried only once
// the row is in view.
bool Child::TapLevel(const std::string& level, const std::string& part) {
  // A row far down the menu: swipe the list of levels until it shows, as a child would.
  const std::string path = menuPanel_ + "/Levels/Content/Level" + level + "/" + part;
  return SwipeIntoView(path, menuPanel_ + "/Levels", 20) && Tap(path);
}

void Child::PlayLevel(const std::string& level) { ASSERT_TRUE(TapLevel(level, "Play")); }

void Child::OpenSet(const std::string& level, int setId) {
  // The row's toggle comes first because the set buttons stand in a panel of their own, beside the
  // list of levels and not inside the row: set 12 of "Animals" is
  // "LevelAnimalsPanel/Viewport/Content/Set12" under the menu.
  ASSERT_TRUE(TapLevel(level, "Toggle"));
  const std::string set =
      menuPanel_ + "/Level" + level + "Panel/Viewport/Content/Set" + std::to_string(setId);
  ASSERT_TRUE(SwipeIntoView(set, menuPanel_ + "/Level" + level + "Panel/Viewport", 20));
  ASSERT_TRUE(Tap(set));
}

// Looks for the object before touching the list, so one already in view causes no swipe. Otherwise
// it swipes up to maxSwipes times and looks again after each swipe.
bool Child::SwipeIntoView(const std::string& path, const std::string& list, int maxSwipes) {
  engine::Vec2 at;
  if (WaitOnScreen(path, at, 2)) return true;
  engine::Vec2 centre;
  if (!WaitOnScreen(list, centre)) {
    ADD_FAILURE() << "never on screen to swipe: " << list;
    return false;
  }
  // Along the list's own axis: right to left, or bottom to top.
  engine::Vec2 swipe{0, -400};
  // The search starts at the list object and goes up, so a caller may pass the scroll view itself
  // or its viewport. The nearest scroll view decides the direction, and one that scrolls both ways
  // is swiped vertically.
  for (engine::GameObject* up = app_.Find(Resolve(list)); up; up = up->parent()) {
    if (auto* scroll = up->Get<engine::ScrollRect>()) {
      if (scroll->horizontal && !scroll->vertical) swipe = {-600, 0};
      break;
    }
  }
  for (int i = 0; i < maxSwipes; ++i) {
    // The swipe is centred on the list. Around (960, 540), a vertical one runs from (960, 740) to
    // (960, 340) and a horizontal one from (1260, 540) to (660, 540).
    app_.DragScreen(centre - swipe * 0.5f, centre + swipe * 0.5f, 6);
    // WaitOnScreen also asks for stillness, so an object that is merely passing through the view
    // does not end the swiping.
    if (WaitOnScreen(path, at, 0.3)) return true;
  }
  ADD_FAILURE() << "never swiped into view: " << path;
  return false;
}

void Child::OpenAnimalGame(int number) {
  const std::string map = "Main:Canvas/LevelPanel";
  // 54 is the last basic number, and 55 is the first one looked for in the intermediate section.
  const bool basic = number <= 54;
  // The tab of a section already shown takes no taps.
  engine::GameObject* shown = app_.Find(map + (basic ? "/SectionBasic" : "/SectionIntermediate"));
  // Reads the section's own flag. A section that isn't found is treated like a hidden one, and its
  // tab is tapped.
  if (!shown || !shown->activeSelf()) {
    ASSERT_TRUE(Tap(map + (basic ? "/ButtonBasic" : "/ButtonIntermediate")));
  }
  const std::string section = map + (basic ? "/SectionBasic" : "/SectionIntermediate");
  // The path already carries "Main:", so Resolve leaves it alone.
  const std::string set = section + "/Map/Set" + std::to_string(number);
  ASSERT_TRUE(SwipeIntoView(set, section, 20));
  ASSERT_TRUE(Tap(set));
}

void Child::OpenSetFromHome(const std::string& tile, const std::string& level, int setId) {
  ReachHome();
  OpenCategory(tile);
  OpenSet(level, setId);
}

// The scene is looked up in every poll, because it may not be loaded when the wait begins. A scene
// that is loaded but has no activity yet just keeps the wait going.
void Child::WaitForScene(const std::string& scene) {
  ASSERT_TRUE(app_.StepUntil([&] {
    engine::Scene* s = app_.scenes().Get(scene);
    auto* activity = s ? s->FindFirst<ActivityBase>() : nullptr;
    return activity && activity->waiting();
  })) << scene
      << " never waited for an answer";
}

}  // namespace lumora::testing
