/*
 * Checks the lookup from an animal game number to its scene name, mostly at the edges of the
 * number ranges, where an off-by-one would show.
 */
#include "app/activities/common/animal_game_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace lumora {
namespace {

struct GameCase {
  int number;
  std::optional<std::string_view> scene;
};
void PrintTo(const GameCase& c, std::ostream* os) { *os << c.number; }

class AnimalGameTable : public ::testing::TestWithParam<GameCase> {};

TEST_P(AnimalGameTable, NamesTheSceneOfEachNumber) {
  EXPECT_EQ(SceneForAnimalGame(GetParam().number), GetParam().scene);
}

// Numbering runs on from Basic to Intermediate, while the Intermediate names restart at 1, so they
// lag by 54: game 60 is 60 - 54 = 6, in Set5To8. Numbers outside 1 to 108 give no scene.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, AnimalGameTable,
    ::testing::Values(
        GameCase{0, std::nullopt}, GameCase{1, "AnimalsBasicSet1To5"},
        GameCase{5, "AnimalsBasicSet1To5"}, GameCase{6, "AnimalsBasicSet6To10"},
        GameCase{27, "AnimalsBasicSet25To27"}, GameCase{28, "AnimalsBasicSet28To34"},
        GameCase{54, "AnimalsBasicSet51To54"}, GameCase{55, "AnimalsIntermediateSet1To4"},
        GameCase{60, "AnimalsIntermediateSet5To8"}, GameCase{93, "AnimalsIntermediateSet34To39"},
        GameCase{97, "AnimalsIntermediateSet43To46"}, GameCase{108, "AnimalsIntermediateSet51To54"},
        GameCase{109, std::nullopt}, GameCase{-1, std::nullopt}));

}  // namespace
}  // namespace lumora
