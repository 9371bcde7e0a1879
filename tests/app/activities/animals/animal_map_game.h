#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/core/panel_navigation.h"
#include "app/core/play_session.h"
#include "app/core/progress.h"
#include "tests/app/activities/animals/animal_game.h"
#include "tests/support/test_app.h"

namespace lumora::testing {

// The real app on the animals page, from which a game opens through the level map by pointer.
class AnimalMapGame : public AnimalGameOn<TestApp> {
 protected:
  AnimalMapGame() {
    app.navigation().SplashScreenFinished();
    app.navigation().CloseHomePanel();
    app.navigation().selectedCategory = "Animals";
    app.navigation().objectsPanel->SetActive(true);
    app.Frame();
  }
  // From the Games button, the map's section and the game's button, by pointer.
  void OpenFromMap(int number) {
    ASSERT_TRUE(app.Tap("Main:Canvas/ObjectsPanel/ButtonGames"));
    app.Step(0.3);
    ASSERT_TRUE(app.PanelOn("LevelPanel"));
    child.OpenAnimalGame(number);
  }
  // The end of a set: one more set-won clip than `victories`, the scene gone, the map again,
  // nothing recorded and no "_Playing:" text sent.
  void ExpectBackOnTheMap(const std::string& scene, long victories) {
    ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(scene); }, 15));
    EXPECT_EQ(app.timesPlayed("victory"), victories + 1);
    EXPECT_TRUE(app.PanelOn("LevelPanel"));
    EXPECT_TRUE(app.progress().doneSetIds.empty());
    EXPECT_FALSE(app.play().animalGameOpen);
    for (const auto& t : app.sent()) EXPECT_EQ(t.find("_Playing:"), std::string::npos) << t;
  }
};

}  // namespace lumora::testing
