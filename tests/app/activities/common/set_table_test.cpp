/*
 * Checks two lookups keyed by set ID, the scene that plays a set and the level that counts it, and
 * then the counters kept per level. The scene cases run as one parameterized test per ID, while
 * the level cases share a loop inside a single test. Both lookups are probed on either side of a
 * boundary, so a range that grows, shrinks or moves by one ID fails here. The counter tests build
 * on the level lookup: the index it gives for a set must reach the same counts as the name prefix
 * stored in that level's row.
 */
#include "app/activities/common/set_table.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "app/activities/common/levels.h"

namespace lumora {
namespace {

struct SceneCase {
  int setId;
  const char* scene;  // nullptr: no scene
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SceneCase; without it a failing case would print as raw bytes.
void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.setId; }

class SetTable : public ::testing::TestWithParam<SceneCase> {};

TEST_P(SetTable, NamesTheSceneOfEachBoundary) {
  const SceneCase c = GetParam();
  // An ID outside the served ranges gives an empty optional, not an empty name: 136 still has a
  // scene, 137 has none.
  const auto scene = SceneForSet(c.setId);
  if (c.scene) {
    ASSERT_TRUE(scene.has_value()) << c.setId;
    EXPECT_EQ(*scene, c.scene) << c.setId;
  } else {
    // Dereferencing is fine here because the streamed message is evaluated only when the
    // expectation fails, which is when a scene was returned.
    EXPECT_FALSE(scene.has_value()) << c.setId << " opened " << *scene;
  }
}

// The first and last ID of each category block, the IDs just outside, the order swaps of the
// table and the unserved ranges.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, SetTable,
    ::testing::Values(
        SceneCase{-5, nullptr}, SceneCase{0, nullptr}, SceneCase{1, "AlphabetsBasicSet1To52"},
        SceneCase{52, "AlphabetsBasicSet1To52"}, SceneCase{53, "AlphabetsIntermediateSet33To44"},
        SceneCase{64, "AlphabetsIntermediateSet33To44"},
        SceneCase{65, "AlphabetsIntermediateSet1To32"},
        SceneCase{96, "AlphabetsIntermediateSet1To32"}, SceneCase{97, "AlphabetsAdvancedSet1To24"},
        SceneCase{121, "AlphabetsAdvancedSet25To40"}, SceneCase{136, "AlphabetsAdvancedSet25To40"},
        SceneCase{137, nullptr}, SceneCase{300, nullptr}, SceneCase{301, "SpellingsBasicSet1To20"},
        SceneCase{337, "SpellingsBasicSet21To37"}, SceneCase{338, "SpellingsIntermediateSet1To55"},
        SceneCase{411, "SpellingsAdvancedSet1To19"}, SceneCase{412, nullptr},
        SceneCase{600, nullptr}, SceneCase{601, "PreMaths1"}, SceneCase{700, "PreMaths11"},
        SceneCase{701, nullptr}, SceneCase{900, nullptr}, SceneCase{901, "MathsAddition1"},
        SceneCase{1020, "MathsSubtraction4"}, SceneCase{1021, "MathsAddition5"},
        SceneCase{1200, "MathsSubtraction10"}, SceneCase{1201, "IdentifyAnimals1"},
        SceneCase{1220, "IdentifyAnimals1"}, SceneCase{1221, "IdentifyAnimals2"},
        SceneCase{1455, "IdentifyToys3"}, SceneCase{1456, nullptr}, SceneCase{1500, nullptr},
        SceneCase{1501, "Matching1"}, SceneCase{1590, "Matching3"}, SceneCase{1591, nullptr},
        SceneCase{1610, nullptr}, SceneCase{1611, "Matching8"}, SceneCase{1641, "Matching5"},
        SceneCase{1685, "Matching7"}, SceneCase{1686, nullptr}, SceneCase{1700, nullptr},
        SceneCase{1800, nullptr}, SceneCase{1801, "BodyParts1"}, SceneCase{1868, "BodyParts13"},
        SceneCase{1869, nullptr}, SceneCase{2100, nullptr}, SceneCase{2101, "Memory1"},
        SceneCase{2268, "Memory16"}, SceneCase{2269, "Memory19"}, SceneCase{2274, "Memory20"},
        SceneCase{2279, "Memory17"}, SceneCase{2288, "Memory18"}, SceneCase{2289, nullptr},
        SceneCase{2400, nullptr}, SceneCase{2401, "Time1"}, SceneCase{2485, "Time5"},
        SceneCase{2486, nullptr}, SceneCase{2700, nullptr}, SceneCase{2701, "YesNo1"},
        SceneCase{2794, "YesNo4"}, SceneCase{2795, nullptr}, SceneCase{3000, nullptr},
        SceneCase{3001, "Sequence2Cards"}, SceneCase{3014, "Sequence3Cards"},
        SceneCase{3015, nullptr}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so -5 becomes "minus5". They
      // must also be unique, so an ID may be listed only once.
      const int id = info.param.setId;
      return (id < 0 ? "minus" + std::to_string(-id) : std::to_string(id));
    });

struct LevelCase {
  int setId;
  const char* levelKey;  // nullptr: counts nowhere
};

// Levels and scenes are cut separately: 1591 counts in mtColorSize although it opens no scene,
// while 137 has neither.
TEST(LevelRanges, SplitAtEachBoundary) {
  const LevelCase cases[] = {
      {26, "alSpotAlphabetLowercase"},
      {27, "alSpotAlphabetUppercase"},
      {58, "alIdentifyAlphabetLowercase"},
      {59, "alIdentifyAlphabetUppercase"},
      {96, "alIdentifyWithinWords"},
      {97, "alAlphabetWizard"},
      {337, "spCopySpelling"},
      {338, "spIncrementalSpelling"},
      {1590, "mtAdvanced"},
      {1591, "mtColorSize"},
      {2268, "mmColorShape"},
      {2269, "mmNumber"},
      {1201, "inIdentifyAnimals"},
      {3014, "sqStep3"},
      {0, nullptr},
      {137, nullptr},
      {3015, nullptr},
      {-1, nullptr},
  };
  for (const LevelCase& c : cases) {
    const int i = LevelIndexOfSet(c.setId);
    if (c.levelKey) {
      // Must stop the test on failure, since -1 would index before the start of kLevels.
      ASSERT_GE(i, 0) << c.setId;
      EXPECT_EQ(kLevels[i].levelKey, c.levelKey) << c.setId;
    } else {
      EXPECT_EQ(i, -1) << c.setId;
    }
  }
  // Pins the size of the table, so adding or removing a level means changing this number too.
  EXPECT_EQ(std::size(kLevels), 49u);
}

TEST(LevelCounters, ALevelsNameAndItsIndexReachTheSamePair) {
  LevelCounters counters;
  const std::size_t animals = static_cast<std::size_t>(LevelIndexOfSet(1201));
  // Written through the name and read back below through the index, which shows that both
  // overloads reach one stored pair.
  counters.Done("inAnimals") = 3;
  counters.Tot("inAnimals") = 60;
  EXPECT_EQ(counters.Done(animals), 3);
  EXPECT_EQ(counters.Tot(animals), 60);
  EXPECT_EQ(kLevels[animals].doneName, "inAnimalsDone");
  EXPECT_EQ(kLevels[animals].totName, "inAnimalsTot");
  // Its neighbours keep their own counts.
  EXPECT_EQ(counters.Done(animals + 1), 0);
  EXPECT_EQ(counters.Done(animals - 1), 0);
}

TEST(LevelCounters, AnIndexPastTheTableReadsZeroAndKeepsNoWrite) {
  LevelCounters counters;
  counters.Done(kLevels.size()) = 7;
  EXPECT_EQ(counters.Done(kLevels.size()), 0);
  // as_const picks the read-only overload, which has its own path for an index past the end.
  EXPECT_EQ(std::as_const(counters).Tot(kLevels.size() + 5), 0);
}

TEST(LevelCounters, ANameNoLevelCountsInIsRefused) {
  LevelCounters counters;
  // The prefix for this level is "inAnimals", so its level key must throw and not quietly count
  // elsewhere.
  EXPECT_THROW(counters.Done("inIdentifyAnimals"), std::logic_error);  // the key, not the prefix
  EXPECT_THROW(counters.Tot(""), std::logic_error);
}

}  // namespace
}  // namespace lumora
