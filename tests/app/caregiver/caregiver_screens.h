#pragma once

// What the caregiver screens' tests share: reaching the screens by taps, and reading what a
// picker tile shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "app/core/media_speech.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_walker.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/child.h"
#include "tests/support/test_app.h"

namespace lumora::testing {

// A data folder that outlives the apps started on it, so a test can restart the app.
class CaregiverScreens : public ::testing::Test {
 protected:
  CaregiverScreens() : dir(MakeTempDir()) {}
  ~CaregiverScreens() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

inline std::string PanelPath(const std::string& panel) { return "Main:Canvas/" + panel; }

inline std::string TilePath(const std::string& panel, int index) {
  return PanelPath(panel) + "/View/Content/Tile" + std::to_string(index);
}

// Whether a picker tile shows the chosen look: the tick shown and the background tinted.
inline bool TileMarked(TestApp& app, const std::string& panel, int index) {
  engine::GameObject* tile = app.Find(TilePath(panel, index));
  if (!tile) return false;
  engine::GameObject* tick = tile->FindChild("Tick");
  engine::GameObject* bg = tile->FindChild("Background");
  const bool ticked = tick && tick->activeSelf();
  const bool tinted = bg && bg->Get<engine::Image>()->color.r < 0.5f;
  EXPECT_EQ(ticked, tinted) << panel << " tile " << index << " shows half a choice";
  return ticked;
}

inline bool Greyed(TestApp& app, const std::string& path) {
  engine::GameObject* go = app.Find(path);
  auto* g = go ? go->Get<engine::Graphic>() : nullptr;
  return g && g->greyed;
}

inline std::string TextOf(TestApp& app, const std::string& path) {
  engine::GameObject* go = app.Find(path);
  auto* t = go ? go->Get<engine::Text>() : nullptr;
  return t ? t->text : "<none>";
}

// Taps a tile of a horizontal list, dragging the list first when the tile is out of view.
inline bool TapTile(TestApp& app, const std::string& panel, int index) {
  const bool ok = app.TapInList(TilePath(panel, index));
  EXPECT_TRUE(ok) << panel << " tile " << index;
  app.Frame();
  return ok;
}

// From the home screen: the library and its "Plan daily games" control, to the category
// picker.
inline void OpenExercisePlanning(TestApp& app, Child& child) {
  ASSERT_TRUE(child.Tap("HomePanel/Library"));
  app.Step(0.6);
  ASSERT_TRUE(child.Tap("LibraryPanel/PlanExercises"));
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("AssignCategoryPanel"); }, 2));
  app.Step(0.3);
}

// From the home screen, on the picker screens: a category, then its levels in the order
// given, up to the amount screen.
inline void ChooseUpToTheAmount(TestApp& app, Child& child, int category,
                                std::initializer_list<int> levels) {
  OpenExercisePlanning(app, child);
  TapTile(app, "AssignCategoryPanel", category);
  ASSERT_TRUE(child.Tap(PanelPath("AssignCategoryPanel") + "/ButtonAssignLevel"));
  app.Frame();
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("AssignLevelsPanel"); }, 1));
  for (int level : levels) TapTile(app, "AssignLevelsPanel", level);
  ASSERT_TRUE(child.Tap(PanelPath("AssignLevelsPanel") + "/ButtonAssignTime"));
  app.Frame();
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("AssignDATimePanel"); }, 1));
  app.Step(0.3);
}

// From the home screen: the parents' corner and its "Plan the day", to the one-screen planner.
inline void OpenOneScreenPlanner(TestApp& app, Child& child) {
  ASSERT_TRUE(child.Tap("HomePanel/ParentCorner"));
  app.Step(0.6);
  ASSERT_TRUE(child.Tap("ParentCornerPanel/PlanTheDay"));
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("AssignDailyActivitiesPanel"); }, 2));
  app.Step(0.5);
}

// From the home screen: the library and its "Plan a daily lesson" control.
inline void OpenLessonPlanning(TestApp& app, Child& child) {
  ASSERT_TRUE(child.Tap("HomePanel/Library"));
  app.Step(0.6);
  ASSERT_TRUE(child.Tap("LibraryPanel/PlanLessons"));
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("AssignLessonsCategoryPanel"); }, 2));
  app.Step(0.3);
}

// Taps an element of a vertical scroll view, dragging the view as a finger does until the
// element stands inside it.
inline bool TapInVerticalList(TestApp& app, Child& child, const std::string& path,
                              const std::string& viewPath) {
  for (int attempt = 0; attempt < 12; ++attempt) {
    engine::GameObject* go = app.Find(path);
    engine::GameObject* view = app.Find(viewPath);
    if (!go || !view) break;
    const auto at = app.ScreenPointOf(*go);
    const auto node = engine::CanvasWalker::NodeOf(*view);
    if (!at || !node) break;
    const engine::Vec2 a = node->toScreen.Apply(node->rect.min);
    const engine::Vec2 b = node->toScreen.Apply(node->rect.max);
    const float top = std::min(a.y, b.y) + 80, bottom = std::max(a.y, b.y) - 80;
    if (at->y >= top && at->y <= bottom) {
      const bool ok = child.Tap(path);
      app.Frame();
      return ok;
    }
    const float x = (a.x + b.x) / 2, mid = (top + bottom) / 2;
    // Below the view: the finger pushes the list up; above it: down.
    if (at->y > bottom) {
      app.DragScreen({x, mid + 200}, {x, mid - 200});
    } else {
      app.DragScreen({x, mid - 200}, {x, mid + 200});
    }
    app.Step(0.5);
  }
  ADD_FAILURE() << "never in view to tap: " << path;
  return false;
}

// Waits until the popups' characters have arrived: until then a popup leaves the back key
// to nobody.
inline bool CharactersArrived(TestApp& app) {
  return app.StepUntil(
      [&] {
        return !app.media().cheetahIdleAnimation.empty() &&
               !app.media().gorillaIdleAnimation.empty() &&
               !app.media().elephantIdleAnimation.empty() &&
               !app.media().penguinHappyAnimation.empty();
      },
      30);
}

// Waits until an overlay popup is on and its card has slid in.
inline bool PopupShown(TestApp& app, const std::string& panel) {
  const bool on = app.StepUntil([&] { return app.PanelOn(panel); }, 2);
  app.Step(0.5);
  return on;
}

}  // namespace lumora::testing
