/*
 * Checks that FindServices gives access to the game manager and its parts, and gives null pointers
 * when the engine holds no controller. The second test writes some values through a service and
 * reads them through the manager, and others the opposite way, to show that both reach the same
 * state and not copies.
 */
#include "app/core/services.h"

#include <gtest/gtest.h>

#include "app/core/game_manager.h"
#include "tests/support/test_app.h"
#include "tests/support/test_engine.h"

namespace lumora {
namespace {

TEST(Services, AreAllMissingWithoutAController) {
  testing::TestEngine bare;
  const Services s = FindServices(bare.engine());
  EXPECT_EQ(s.controller, nullptr);
  EXPECT_EQ(s.host, nullptr);
  // The pointers have different types, so they are cast to one type to be checked in a single
  // loop.
  for (const void* p : {static_cast<const void*>(s.play), static_cast<const void*>(s.progress),
                        static_cast<const void*>(s.navigation), static_cast<const void*>(s.media),
                        static_cast<const void*>(s.account), static_cast<const void*>(s.lessons)}) {
    EXPECT_EQ(p, nullptr);
  }
}

// A screen writes through its service what the controller's names read, and the reverse.
TEST(Services, TheControllersNamesAreItsServicesState) {
  testing::TestApp app;
  GameManager& gm = app.gm();
  const Services& s = app.services();
  // A fatal check, as the lines below write through the pointers beside it.
  ASSERT_EQ(s.controller, &gm);
  s.play->libraryMode = true;
  s.progress->doneSetIds.push_back(1201);
  s.navigation->popupInfo = "NotSaved";
  s.lessons->spinnerCategory = "level2";
  gm.singleSetMode = true;
  gm.userLoggedIn = true;
  EXPECT_TRUE(gm.libraryMode);
  EXPECT_EQ(gm.doneSetIds, std::vector<int>{1201});
  EXPECT_EQ(gm.popupInfo, "NotSaved");
  EXPECT_EQ(gm.spinnerCategory, "level2");
  EXPECT_TRUE(s.play->singleSetMode);
  EXPECT_TRUE(s.account->userLoggedIn);
  // The named counters are the level table's.
  s.progress->levelCounters.Done("inAnimals") = 4;
  EXPECT_EQ(gm.inAnimalsDone, 4);
}

}  // namespace
}  // namespace lumora
