#include "engine/main/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_engine.h"

namespace lumora::engine {
namespace {

TEST(EnginePumps, APumpMayAddAndRemovePumpsWhileItRuns) {
  testing::TestEngine t;
  Engine& e = t.engine();
  std::vector<int> added;
  int addedRuns = 0;
  int laterRuns = 0;
  int later = 0;
  const std::string tag = "own capture";
  e.AddPump([&, tag] {
    if (added.empty()) {
      // Enough new pumps to move the list; this pump's own captures must still be there.
      for (int i = 0; i < 64; ++i) added.push_back(e.AddPump([&] { ++addedRuns; }));
      e.RemovePump(later);
    }
    EXPECT_EQ(tag, "own capture");
  });
  later = e.AddPump([&] { ++laterRuns; });
  t.Frame();
  EXPECT_EQ(laterRuns, 0);  // removed before its turn
  EXPECT_EQ(addedRuns, 0);  // new pumps start with the next frame
  t.Frame();
  EXPECT_EQ(addedRuns, 64);
}

}  // namespace
}  // namespace lumora::engine
