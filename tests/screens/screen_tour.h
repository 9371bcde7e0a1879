#pragma once

// What the screen tests share: the app at each of the two screen sizes, driven by pointer,
// and a comparison of the settled frame with its reference picture.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/core/media_speech.h"
#include "tests/support/child.h"
#include "tests/support/layout.h"
#include "tests/support/screen_check.h"
#include "tests/support/test_app.h"

namespace lumora::testing {

class ScreenTour : public ::testing::TestWithParam<engine::ScreenSize> {
 protected:
  ScreenTour() : app(GetParam()), child(app) { SeedDraws(app); }
  // The app after prepare has run on its engine (settings pointed at a stand-in server).
  explicit ScreenTour(const std::function<void(TestEngine&)>& prepare)
      : app(prepare, GetParam()), child(app) {
    SeedDraws(app);
  }

  // Home, with the characters the screens show already arrived, so that what a screen draws
  // does not hang on how fast they were decoded.
  void ReachHome() {
    child.ReachHome();
    ASSERT_TRUE(app.StepUntil([&] { return app.media().downloadedAnimations; }, 60));
  }
  // The frame once what was just opened has stood still for settle seconds of app time,
  // against the reference of this name.
  void ExpectScreen(const std::string& name, double settle = 1.0) {
    app.Step(settle);
    EXPECT_SCREEN(app, name);
  }
  bool WaitForPanel(const std::string& panel, double seconds = 3) {
    const bool on = app.StepUntil([&] { return app.PanelOn(panel); }, seconds);
    EXPECT_TRUE(on) << panel << " never opened";
    return on;
  }
  // Taps what opens a main-scene panel and waits until the panel is on.
  bool Open(const std::string& tap, const std::string& panel) {
    return child.Tap(tap) && WaitForPanel(panel);
  }

  TestApp app;
  Child child;
};

}  // namespace lumora::testing
