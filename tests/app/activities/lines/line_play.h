#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/activities/lines/line_matcher.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/world2d/physics_2d.h"
#include "tests/app/activities/lines/line_scene_play.h"
#include "tests/support/child.h"
#include "tests/support/test_app.h"

namespace lumora::testing {

// The line scenes played in the whole app; LinePlay itself also plays them on the fixture host.

// Past the splash and home, the category's menu opened ("premaths", "maths", "time",
// "bodyparts" or "matching").
inline void ReachMenu(TestApp& app, const std::string& category) {
  app.gm().SplashScreenFinished();
  app.gm().CloseHomePanel();
  if (category == "premaths") {
    app.gm().OpenCategoryPreMathsPanel();
  } else if (category == "maths") {
    app.gm().OpenCategoryMathsPanel();
  } else if (category == "time") {
    app.gm().OpenCategoryTimePanel();
  } else if (category == "bodyparts") {
    app.gm().OpenCategoryBodyPartsPanel();
  } else {
    app.gm().OpenCategoryMatchingPanel();
  }
}

}  // namespace lumora::testing
