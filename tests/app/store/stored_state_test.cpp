/*
 * Starts whole apps on one data folder to check what passes from one run to the next, and what the
 * caregiver is told when that fails. A test either puts a file in the folder before the app
 * starts, or changes app.progress() and calls SaveData. Where a run has to end before the file is
 * read or the next app starts, the first app lives in an inner block.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/core/account_service.h"
#include "app/core/progress.h"
#include "app/store/my_flashcards_options.h"
#include "app/store/save_system.h"
#include "engine/platform/protected_string.h"
#include "engine/ui/text.h"
#include "tests/app/activities/choice/choice_play.h"
#include "tests/app/store/player_peer.h"
#include "tests/support/child.h"
#include "tests/support/log_capture.h"
#include "tests/support/read_only_folder.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

// A data folder that outlives the apps started on it.
class StoredState : public ::testing::Test {
 protected:
  StoredState() : dir(testing::MakeTempDir()) {}
  // Runs after the test body, so the apps declared there are already gone when their folder is
  // deleted.
  ~StoredState() override { std::filesystem::remove_all(dir); }
  std::filesystem::path file() const { return SaveSystem::PlayerFile(dir); }
  std::filesystem::path dir;
};

TEST_F(StoredState, AFirstStartWritesTheDefaultsAndASecondReadsThemBack) {
  {
    testing::TestApp app({1920, 1080}, dir);
    // Nothing has called SaveData yet: the start itself writes the defaults.
    EXPECT_TRUE(std::filesystem::exists(file()));
    EXPECT_EQ(app.progress().CountAlphabetsDone(), 0);
  }
  auto stored = SaveSystem::LoadPlayer(file());
  ASSERT_TRUE(stored);
  EXPECT_EQ(*stored, PlayerData{});
  testing::TestApp again({1920, 1080}, dir);
  EXPECT_EQ(again.progress().assignedLessonsCategoryIndex, -1);
  EXPECT_EQ(again.progress().assignedLessonsLevelsIndex, -1);
  EXPECT_EQ(again.progress().assignedTimeIndex, -1);
  EXPECT_TRUE(again.progress().doneSetIds.empty());
  EXPECT_EQ(again.progress()._dailyExercisesDoneDate, "");
}

// parentAssignedLessonLevel is left empty here. The stored indices 2 and 3 then count for nothing,
// and both load as -1.
TEST_F(StoredState, AnEmptyLessonLevelLoadsWithBothLessonIndicesCleared) {
  PlayerData data;
  data.assignedLessonsCategoryIndex = 2;
  data.assignedLessonsLevelIndex = 3;
  // The repeated 1201 is not merged on loading: it gives "inAnimals" a count of 2, and 27 gives
  // the uppercase level 1.
  data.doneSetIds = {1201, 1201, 27};
  data.isLoggedIn = true;  // stored while logged in: still starts logged out
  ASSERT_TRUE(SaveSystem::SavePlayer(file(), data));
  testing::TestApp app({1920, 1080}, dir);
  EXPECT_EQ(app.progress().assignedLessonsCategoryIndex, -1);
  EXPECT_EQ(app.progress().assignedLessonsLevelsIndex, -1);
  EXPECT_EQ(app.progress().levelCounters.Done("inAnimals"), 2);  // each stored occurrence counts
  EXPECT_EQ(app.progress().levelCounters.Done("alSpotAlphabetUppercase"), 1);
  EXPECT_FALSE(app.account().userLoggedIn);
}

TEST_F(StoredState, APlainPasswordFromAnEarlierVersionIsReadAndWrittenBackProtected) {
  PlayerData data;
  data.email = "parent@example.org";
  data.password = "open sesame";
  ASSERT_TRUE(SaveSystem::SavePlayer(file(), data));
  // Starts after the plain record is written and lives through both apps, so the checks at the end
  // cover the reading of the plain password, the save, and the reading of the protected one.
  testing::LogCapture logs;
  {
    testing::TestApp app({1920, 1080}, dir);
    EXPECT_EQ(app.account().currentLoginData.password, "open sesame");
    // Reading the old password does not depend on this call; it is the save that must write it
    // back in protected form.
    app.progress().SaveData();
  }
  auto stored = SaveSystem::LoadPlayer(file());
  ASSERT_TRUE(stored);
  EXPECT_TRUE(engine::ProtectedString::IsProtected(stored->password));
  EXPECT_EQ(stored->password.find("open sesame"), std::string::npos);
  testing::TestApp again({1920, 1080}, dir);
  EXPECT_EQ(again.account().currentLoginData.password, "open sesame");
  for (const auto& line : logs.lines()) {
    EXPECT_EQ(line.find("parent@example.org"), std::string::npos) << line;
    EXPECT_EQ(line.find("open sesame"), std::string::npos) << line;
  }
}

TEST_F(StoredState, ATamperedPasswordIsDroppedNotGarbled) {
  PlayerData data;
  data.email = "parent@example.org";
  // The prefix marks the text as protected, so it is not taken for a plain password from an
  // earlier version. What follows cannot be turned back into one, and the login then holds an
  // empty password while the address is kept.
  data.password = std::string(engine::ProtectedString::kPrefix) + "AAAAnotreally";
  ASSERT_TRUE(SaveSystem::SavePlayer(file(), data));
  testing::TestApp app({1920, 1080}, dir);
  EXPECT_EQ(app.account().currentLoginData.password, "");
  EXPECT_EQ(app.account().currentLoginData.email, "parent@example.org");
}

TEST_F(StoredState, ThePlanAssignmentAndFlashcardsSurviveARestart) {
  {
    testing::TestApp app({1920, 1080}, dir);
    app.progress().parentAssignedSetIds = {1201, 1262};
    app.progress().assignedCategoryIndex = 4;
    app.progress().assignedLevelsIndices = {0, 1};
    app.progress().assignedTimeIndex = 1;
    app.progress().dailyActivitiesDoneIndex = 1;
    app.progress()._dailyExercisesDoneDate = "2026-12-25";
    // Must not be empty, or the two lesson indices below would load as -1.
    app.progress().parentAssignedLessonLevel = "ssanimals";
    app.progress().assignedLessonsCategoryIndex = 0;
    app.progress().assignedLessonsLevelsIndex = 1;
    app.progress().myFlashcardsSelected = {{"Lion", "lion", "lion_audio"}};
    app.progress().SaveData();
  }
  // A new app on the same folder: the values can have come only from the file.
  testing::TestApp app({1920, 1080}, dir);
  EXPECT_EQ(app.progress().parentAssignedSetIds, (std::vector<int>{1201, 1262}));
  EXPECT_EQ(app.progress().assignedLevelsIndices, (std::vector<int>{0, 1}));
  EXPECT_EQ(app.progress().dailyActivitiesDoneIndex, 1);
  EXPECT_EQ(app.progress()._dailyExercisesDoneDate, "2026-12-25");
  EXPECT_EQ(app.progress().assignedLessonsLevelsIndex, 1);
  ASSERT_EQ(app.progress().myFlashcardsSelected.size(), 1u);
  EXPECT_EQ(app.progress().myFlashcardsSelected[0].picture, "lion");
}

// A data folder that cannot be written: the finished set stays in memory only, and the
// caregiver is told once in this run, over the menu the set returns to.
TEST_F(StoredState, AFailedSaveIsToldOnceInAPopupThatNamesTheFolder) {
  PlayerData before;
  before.doneSetIds = {27};
  // Has to come before the folder is made read-only, since this save must succeed.
  ASSERT_TRUE(SaveSystem::SavePlayer(file(), before));
  testing::ReadOnlyFolder readOnly(dir);
  // Without a folder that really refuses writes, the saves below would succeed and no popup would
  // appear.
  ASSERT_FALSE(readOnly.writable());
  testing::LogCapture logs;
  testing::TestApp app({1920, 1080}, dir);
  testing::Probe<IdentifyAnimals1> probe(app);
  testing::ChoicePlay play(app);
  // Plays one set from start to finish: five activities, then up to 15 seconds for its scene to
  // unload, which brings the menu back.
  auto winSet = [&](int setId) {
    play.OpenSingle(probe, setId);
    for (int a = 0; a < 5; ++a) play.PlayActivity(false);
    ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(probe.scene()); }, 15));
  };
  EXPECT_FALSE(app.PanelOn("PopupPanel"));  // loading saves nothing

  winSet(1201);
  // The new ID follows the stored 27 although the save failed, so the child can go on playing in
  // this run.
  EXPECT_EQ(app.progress().doneSetIds, (std::vector<int>{27, 1201}));
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("PopupPanel"); }, 2));
  app.Step(0.6);
  const auto* text = app.Find("Main:Canvas/PopupPanel/Card/InfoText")->Get<engine::Text>();
  EXPECT_EQ(text->text, "Progress cannot be saved in <br>" + dir.string() +
                            "<br>Finished sets are lost when the app closes.");
  EXPECT_TRUE(app.DrawFrame());
  ASSERT_TRUE(app.Tap("Main:Canvas/PopupPanel/Card/Okay"));
  app.Step(0.6);
  EXPECT_FALSE(app.PanelOn("PopupPanel"));

  winSet(1202);
  EXPECT_EQ(app.progress().doneSetIds, (std::vector<int>{27, 1201, 1202}));
  // Longer than the two seconds allowed for the first popup, so one that came again would be seen
  // here.
  app.Step(3);
  EXPECT_FALSE(app.PanelOn("PopupPanel"));  // once a run
  int failures = 0;
  // Each matching line adds 1. Two sets won give two lines, which also shows that the start itself
  // tried no save.
  for (const auto& line : logs.lines()) failures += line.starts_with("Could not save in ");
  EXPECT_EQ(failures, 2);  // each save point tries again
  // Both failed saves left the stored record as it was, with 27 alone.
  EXPECT_EQ(SaveSystem::LoadPlayer(file()), before);
}

// A stored file that cannot be read: the start keeps it aside, begins from the defaults and
// tells the caregiver so over home; the next start, on the same file, tells nothing again.
TEST_F(StoredState, AnUnreadableStoredFileIsToldOnceThatProgressStartsAfresh) {
  const std::vector<std::uint8_t> garbage = {'n', 'o', 't', ' ', 'a', ' ',  'r',  'e',
                                             'c', 'o', 'r', 'd', 0,   0xff, 0x01, 0x7f};
  // Written before the app exists, because the file is read during the start.
  testing::WriteBytes(file(), garbage);
  const std::string popupText = "Main:Canvas/PopupPanel/Card/InfoText";
  {
    testing::TestApp app({1920, 1080}, dir);
    testing::Child child(app);
    child.ReachHome();
    ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("PopupPanel"); }, 2));
    app.Step(0.6);
    EXPECT_EQ(app.Find(popupText)->Get<engine::Text>()->text,
              "The saved progress in <br>" + dir.string() +
                  "<br>could not be read. Progress starts afresh.");
    EXPECT_TRUE(app.DrawFrame());
    EXPECT_TRUE(app.progress().doneSetIds.empty());
    // The file aside is a copy: the original also stays in place until a save replaces it, as the
    // check after this block shows.
    EXPECT_EQ(testing::ReadBytes(dir / "player.prog.unreadable"), garbage);
    ASSERT_TRUE(child.Tap("PopupPanel/Card/Okay"));
    app.Step(0.6);
    EXPECT_FALSE(app.PanelOn("PopupPanel"));
    EXPECT_TRUE(app.PanelOn("HomePanel"));
    app.Step(3);
    EXPECT_FALSE(app.PanelOn("PopupPanel"));
  }
  // Nothing was saved in between: the next start meets the same unreadable file.
  ASSERT_EQ(testing::ReadBytes(file()), garbage);
  // This start finds the same file, but now with the copy from the first run beside it, and has to
  // reach home without the popup.
  testing::TestApp again({1920, 1080}, dir);
  testing::Child child(again);
  child.ReachHome();
  again.Step(3);
  EXPECT_FALSE(again.PanelOn("PopupPanel"));
}

TEST_F(StoredState, AStartRemovesTheTemporariesThatKilledSavesLeft) {
  // Six letters or digits after "player.prog." is the form of a save's temporary name. The start
  // must remove this file and still write its own player.prog.
  testing::WriteBytes(dir / "player.prog.k1ll3d", {'p', 'a', 's', 's'});
  testing::TestApp app({1920, 1080}, dir);
  EXPECT_FALSE(std::filesystem::exists(dir / "player.prog.k1ll3d"));
  EXPECT_TRUE(std::filesystem::exists(file()));
}

}  // namespace
}  // namespace lumora
