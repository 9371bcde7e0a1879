/*
 * Takes the level map from its opening through its two sections into a game and back out. The
 * tests mostly tap buttons and read the results from the map's own objects, from the play
 * session's level and set number, and from which panels and scenes are on. Opening and leaving the
 * map take a fraction of a second, so steps stand between the tap and the check. A game's scene
 * has to be provided under the expected name before its tile is tapped; whether the game is then
 * won, left or fails to load, the map must come back.
 */
#include "app/shell/level_map_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "app/activities/common/parent_set.h"
#include "app/core/panel_navigation.h"
#include "app/core/play_session.h"
#include "app/core/progress.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::TestApp;

const std::string kMap = "Main:Canvas/LevelPanel";

// The animals page of the video library, its list already there, with the map behind its
// Games button.
class LevelMap : public ::testing::Test {
 protected:
  LevelMap() {
    app.navigation().SplashScreenFinished();
    app.navigation().selectedCategory = "Animals";
    app.navigation().objectsPanel->SetActive(true);
    app.Frame();
  }
  // Steps past the hand-over before checking the panel. A failed ASSERT here ends only this
  // helper, and the calling test runs on.
  void OpenFromGames() {
    ASSERT_TRUE(app.Tap("Main:Canvas/ObjectsPanel/ButtonGames"));
    app.Step(0.3);
    ASSERT_TRUE(app.PanelOn("LevelPanel"));
  }
  LevelMapManager& map() { return *app.Find(kMap)->Get<LevelMapManager>(); }
  // Numbers run on across the sections: 1 to 54 are basic and 55 to 108 intermediate, so Set(60)
  // looks under SectionIntermediate, where it is the sixth.
  engine::GameObject* Set(int number) {
    const char* section = number <= 54 ? "SectionBasic" : "SectionIntermediate";
    return app.Find(kMap + "/" + section + "/Map/Set" + std::to_string(number));
  }
  // A game counts as available only when its button takes presses and its picture is both enabled
  // and not greyed.
  static bool Ready(engine::GameObject* set) {
    return set->Get<engine::Button>()->interactable && !set->Get<engine::Image>()->greyed &&
           set->Get<engine::Image>()->enabled();
  }
  bool Interactable(const char* button) {
    return app.Find(kMap + "/" + button)->Get<engine::Button>()->interactable;
  }

  TestApp app;
};

TEST_F(LevelMap, OpensFromGamesOnTheBasicSectionWithItsGamesAvailable) {
  OpenFromGames();
  EXPECT_FALSE(app.PanelOn("ObjectsPanel"));
  EXPECT_EQ(app.play().gamesLevel, "Basic");
  EXPECT_TRUE(map().sectionBasic->activeSelf());
  EXPECT_TRUE(map().bgBasic->activeSelf());
  EXPECT_FALSE(map().sectionIntermediate->activeSelf());
  EXPECT_FALSE(map().bgIntermediate->activeSelf());
  // The button of the level being shown is switched off, and the other stays on to change to it.
  EXPECT_FALSE(Interactable("ButtonBasic"));
  EXPECT_TRUE(Interactable("ButtonIntermediate"));
  ASSERT_EQ(map().currentSets.size(), 54u);
  for (int n = 1; n <= 54; ++n) EXPECT_TRUE(Ready(Set(n))) << n;
  // The other section's games are untouched until it is shown.
  EXPECT_FALSE(Ready(Set(55)));
  EXPECT_TRUE(app.DrawFrame());
}

TEST_F(LevelMap, IntermediateShowsItsGamesAndTheMapReopensOnBasic) {
  OpenFromGames();
  ASSERT_TRUE(app.Tap(kMap + "/ButtonIntermediate"));
  EXPECT_EQ(app.play().gamesLevel, "Intermediate");
  EXPECT_TRUE(map().sectionIntermediate->activeSelf());
  EXPECT_FALSE(map().sectionBasic->activeSelf());
  EXPECT_TRUE(Interactable("ButtonBasic"));
  EXPECT_FALSE(Interactable("ButtonIntermediate"));
  for (int n = 55; n <= 108; ++n) EXPECT_TRUE(Ready(Set(n))) << n;
  EXPECT_TRUE(app.DrawFrame());

  // Any other level stores nothing and shows nothing new.
  map().ChangeLevel("Advanced");
  EXPECT_EQ(app.play().gamesLevel, "Intermediate");
  EXPECT_TRUE(map().sectionIntermediate->activeSelf());

  // Back clears the level at once, while the panel stays up until the delayed hand-over, so for a
  // moment the map is still on with no level set.
  ASSERT_TRUE(app.Tap(kMap + "/ButtonBack"));
  EXPECT_EQ(app.play().gamesLevel, "");
  EXPECT_TRUE(app.PanelOn("LevelPanel"));
  app.Step(0.3);
  EXPECT_FALSE(app.PanelOn("LevelPanel"));
  EXPECT_TRUE(app.PanelOn("ObjectsPanel"));
  OpenFromGames();
  EXPECT_TRUE(map().sectionBasic->activeSelf());
  EXPECT_FALSE(map().sectionIntermediate->activeSelf());
}

TEST_F(LevelMap, AnUnknownLevelOnTheFirstOpeningTouchesNoGame) {
  // The unknown level is in place before the map first runs, so no list of sets is picked; the
  // change to Basic seen below does not fill it afterwards.
  app.play().gamesLevel = "Advanced";
  app.navigation().OpenLevelMap();
  app.Frame();
  EXPECT_TRUE(map().currentSets.empty());
  EXPECT_FALSE(Ready(Set(1)));
  EXPECT_FALSE(Ready(Set(55)));
  EXPECT_EQ(app.play().gamesLevel, "Basic");  // set when the map first runs
}

TEST_F(LevelMap, TheBackKeyLeavesTheMap) {
  OpenFromGames();
  app.PressBack();
  app.Frame();
  EXPECT_EQ(app.play().gamesLevel, "");
  app.Step(0.3);
  EXPECT_TRUE(app.PanelOn("ObjectsPanel"));
  EXPECT_FALSE(app.PanelOn("LevelPanel"));
}

TEST_F(LevelMap, AGameOpensInNoModeAndItsWinReturnsToTheMapUnrecorded) {
  // The scene name follows from the game's number within its section: 60 - 54 = 6, which falls in
  // 5 to 8.
  app.StandInScene("AnimalsIntermediateSet5To8");
  OpenFromGames();
  ASSERT_TRUE(app.Tap(kMap + "/ButtonIntermediate"));
  ASSERT_TRUE(app.Tap(kMap + "/SectionIntermediate/Map/Set60"));  // intermediate game 6
  app.Frame();
  ASSERT_TRUE(app.SceneLoaded("AnimalsIntermediateSet5To8"));
  EXPECT_EQ(app.play().setNumber, 60);
  EXPECT_TRUE(app.play().animalGameOpen);
  EXPECT_FALSE(app.play().singleSetMode || app.play().libraryMode ||
               app.play()._dailyExercisesMode || app.play()._dailyLessonsMode);
  EXPECT_FALSE(app.PanelOn("LevelPanel"));
  EXPECT_FALSE(app.navigation().eventSystem->activeSelf());
  // A second launch while the game is open is ignored.
  app.play().OpenAnimalGame(61);
  EXPECT_EQ(app.play().setNumber, 60);

  // The game is won: set 60 (an alphabet set ID too) is not recorded.
  engine::GameObject* standIn = app.Find("AnimalsIntermediateSet5To8:StandIn");
  // Attaches a set to the open scene to run the win through it. The manager and the scene name are
  // given before the routine starts, and the 4 second step lets it run until the scene is closed.
  auto& game = standIn->Add<ParentSet>();
  game.InitGameManager();
  game.SetCurrentScene("AnimalsIntermediateSet5To8");
  game.StartRoutine(game.SetWin());
  app.Step(4);
  EXPECT_FALSE(app.SceneLoaded("AnimalsIntermediateSet5To8"));
  EXPECT_TRUE(app.progress().doneSetIds.empty());
  EXPECT_FALSE(app.play().animalGameOpen);
  EXPECT_TRUE(app.PanelOn("LevelPanel"));
  // Coming back from a game keeps the section, unlike opening from Games, which starts on Basic.
  EXPECT_TRUE(map().sectionIntermediate->activeSelf());
  EXPECT_TRUE(app.navigation().eventSystem->activeSelf());
  EXPECT_TRUE(app.navigation().MainCamera->activeSelf());
}

TEST_F(LevelMap, LeavingAGameReturnsToTheMap) {
  app.StandInScene("AnimalsBasicSet1To5");
  OpenFromGames();
  ASSERT_TRUE(app.Tap(kMap + "/SectionBasic/Map/Set2"));
  app.Frame();
  ASSERT_TRUE(app.SceneLoaded("AnimalsBasicSet1To5"));
  app.play().CloseActivitySet("AnimalsBasicSet1To5");
  app.Frame();
  EXPECT_FALSE(app.SceneLoaded("AnimalsBasicSet1To5"));
  EXPECT_TRUE(app.PanelOn("LevelPanel"));
  EXPECT_FALSE(app.play().animalGameOpen);
}

TEST_F(LevelMap, AGameWhoseSceneDoesNotLoadOpensNothingAndLeavesTheMapUsable) {
  app.BrokenScene("AnimalsIntermediateSet1To4");
  OpenFromGames();
  // Kept so that the test can tell that the failed launch leaves the old number and not 56.
  const int before = app.play().setNumber;
  ASSERT_TRUE(app.Tap(kMap + "/ButtonIntermediate"));
  ASSERT_TRUE(app.Tap(kMap + "/SectionIntermediate/Map/Set56"));  // its scene does not load
  app.Step(0.1);
  EXPECT_FALSE(app.SceneLoaded("AnimalsIntermediateSet1To4"));
  EXPECT_TRUE(app.PanelOn("LevelPanel"));
  EXPECT_TRUE(app.navigation().eventSystem->activeSelf());
  EXPECT_FALSE(app.play().animalGameOpen);
  EXPECT_EQ(app.play().setNumber, before);
  EXPECT_FALSE(app.play().SetSceneBusy());
  // The map still works: another game.
  EXPECT_TRUE(map().sectionIntermediate->activeSelf());
  // Set56 and Set55 are games 2 and 1 of the section and share this scene, so the retry loads the
  // very name that failed before.
  app.StandInScene("AnimalsIntermediateSet1To4");
  ASSERT_TRUE(app.Tap(kMap + "/SectionIntermediate/Map/Set55"));
  app.Frame();
  EXPECT_TRUE(app.SceneLoaded("AnimalsIntermediateSet1To4"));
}

}  // namespace
}  // namespace lumora
