/*
 * Checks how won sets are recorded and how the done counts and totals follow from them. SetDone
 * adds an id to doneSetIds and raises its level's counter, while GetDoneSetsCountForLevels works
 * the counters out from the stored list. Totals come from the main scene that TestApp loads.
 */
#include <gtest/gtest.h>

#include "app/core/game_manager.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

TEST(Progress, ASetWonTwiceIsRecordedAndCountedOnce) {
  testing::TestApp app;
  GameManager& gm = app.gm();
  // The capture has to exist before the first SetDone, or the save line it counts would be missed.
  testing::LogCapture logs;
  gm.SetDone(1201);
  gm.SetDone(1201);
  int saves = 0;
  for (const auto& line : logs.lines()) saves += line.rfind("SAVED ", 0) == 0;
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(gm.doneSetIds, std::vector<int>{1201});
  EXPECT_EQ(gm.inAnimalsDone, 1);
  EXPECT_EQ(gm.CountIdentifyNounsDone(), 1);
}

TEST(Progress, IdsOutsideEveryLevelAreRecordedButCountNowhere) {
  testing::TestApp app;
  GameManager& gm = app.gm();
  for (int id : {137, 3015, 0}) gm.SetDone(id);
  EXPECT_EQ(gm.doneSetIds, (std::vector<int>{137, 3015, 0}));
  int total = 0;
  // Going through the whole level table shows that no level took any of the three ids.
  for (std::size_t i = 0; i < std::size(kLevels); ++i) total += gm.DoneCounter(i);
  EXPECT_EQ(total, 0);
}

TEST(Progress, TheStartUpRecountCountsEveryOccurrence) {
  testing::TestApp app;
  GameManager& gm = app.gm();
  // 27 stands twice and counts twice, unlike a repeated SetDone. 26 falls in the lowercase level,
  // the four ids from 2701 to 2773 are yes-no sets and 1591 is colour and size, while 9999 and -3
  // add nothing.
  gm.doneSetIds = {26, 27, 27, 2701, 2726, 2751, 2773, 9999, -3, 1591};
  gm.GetDoneSetsCountForLevels();
  EXPECT_EQ(gm.alSpotAlphabetLowercaseDone, 1);
  EXPECT_EQ(gm.alSpotAlphabetUppercaseDone, 2);
  EXPECT_EQ(gm.CountAlphabetsDone(), 3);
  EXPECT_EQ(gm.CountYesNoDone(), 4);
  EXPECT_EQ(gm.mtColorSizeDone, 1);
  EXPECT_EQ(gm.CountMatchingDone(), 1);
}

TEST(Progress, TheMainSceneSuppliesEveryLevelsTotalAndTheCategorySums) {
  testing::TestApp app;
  GameManager& gm = app.gm();
  EXPECT_EQ(gm.spCopySpellingTot, 37);
  EXPECT_EQ(gm.inAnimalsTot, 60);
  EXPECT_EQ(gm.mtColorSizeTot, 20);
  EXPECT_EQ(gm.totalAlphabetsSets, 136);
  EXPECT_EQ(gm.totalMathsSets, 300);
  EXPECT_EQ(gm.totalSequenceSets, 14);
  EXPECT_EQ(gm.levelSetsInfoList.size(), 49u);
  EXPECT_GE(gm.setsAll.size(), 3015u);
}

}  // namespace
}  // namespace lumora
