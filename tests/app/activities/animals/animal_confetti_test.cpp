#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/activities/lines/line_matcher.h"
#include "app/activities/memory/memory_card_game.h"
#include "engine/core/game_object.h"
#include "tests/app/activities/animals/animal_game.h"
#include "tests/app/activities/lines/line_scene_play.h"
#include "tests/app/activities/memory/memory_play.h"
#include "tests/support/fixture_app.h"

namespace lumora {
namespace {

// Where a game bursts its confetti when an activity is won.
enum class Burst {
  kOrigin,      // the world origin, depth 0
  kByQuestion,  // level with the question: its x and y, depth 1
};

// How the child wins an activity of the game.
enum class Play { kLines, kCards, kDrags };

struct ConfettiGame {
  const char* scene;
  int number;  // the game's Animals number, as its map button names it
  Play play;
  Burst burst;
  std::vector<std::string> pieces, targets;  // the drags: each piece onto its target
};

void PrintTo(const ConfettiGame& g, std::ostream* os) { *os << g.scene; }

const ConfettiGame kGames[] = {
    {"AnimalsBasicSet6To10", 9, Play::kLines, Burst::kOrigin, {}, {}},
    {"AnimalsBasicSet48To50", 50, Play::kLines, Burst::kOrigin, {}, {}},
    {"AnimalsIntermediateSet16To18", 71, Play::kLines, Burst::kOrigin, {}, {}},
    {"AnimalsIntermediateSet23To27", 79, Play::kCards, Burst::kOrigin, {}, {}},
    {"AnimalsIntermediateSet28To33",
     84,
     Play::kDrags,
     Burst::kOrigin,
     {"Answer1", "Answer2", "Answer3"},
     {"Question1", "Question2", "Question3"}},
    {"AnimalsIntermediateSet34To39",
     89,
     Play::kDrags,
     Burst::kOrigin,
     {"Answer1", "Answer2"},
     {"Question1", "Question2"}},
    {"AnimalsIntermediateSet43To46",
     98,
     Play::kDrags,
     Burst::kOrigin,
     {"Answer1", "Answer2"},
     {"Question1", "Question2"}},
    // Games that burst it by their question keep doing so.
    {"AnimalsBasicSet1To5", 4, Play::kLines, Burst::kByQuestion, {}, {}},
    {"AnimalsBasicSet21To24", 22, Play::kDrags, Burst::kByQuestion, {"Answer"}, {"Question"}},
};

class AnimalConfetti : public testing::AnimalGameOn<testing::FixtureApp>,
                       public ::testing::TestWithParam<ConfettiGame> {
 protected:
  std::string Path(const std::string& name) const {
    return std::string(GetParam().scene) + ":" + name;
  }
  // Wins the first activity by pointer; gives where the question stood just before.
  engine::Vec3 WinTheFirstActivity() {
    const ConfettiGame& g = GetParam();
    engine::Vec3 question{};
    if (g.play == Play::kLines) {
      testing::LinePlay play(app, child, g.scene);
      play.WaitForAnswers();
      question = play.m().Question(0)->transform().position();
      for (int k = 0; k < play.m().lineCount(); ++k) play.Join(k, false);
    } else if (g.play == Play::kCards) {
      testing::MemoryPlay play(app, g.scene);
      play.WaitTakes(0);
      for (int k = 0; k < play.game()->pairCount(); ++k) {
        play.TapCard(2 * k);
        play.TapCard(2 * k + 1);
      }
    } else {
      WaitForAnswersIn<ActivityBase>(g.scene);
      if (engine::GameObject* q = app.Find(Path("Question"))) question = q->transform().position();
      for (std::size_t k = 0; k < g.pieces.size(); ++k) {
        EXPECT_TRUE(child.Drag(Path(g.pieces[k]), Path(g.targets[k])));
      }
    }
    return question;
  }
};

INSTANTIATE_TEST_SUITE_P(WinningGames, AnimalConfetti, ::testing::ValuesIn(kGames),
                         [](const auto& info) { return std::string(info.param.scene); });

// A won activity bursts the confetti where the game puts it: at the world origin in the pair,
// card and slot games, level with the question (depth 1) in the others.
TEST_P(AnimalConfetti, AWonActivityBurstsTheConfettiInTheGamesPlace) {
  const ConfettiGame& g = GetParam();
  ASSERT_TRUE(app.OpenSet(g.number, testing::PlayMode::kAnimalGame));
  const engine::Vec3 question = WinTheFirstActivity();
  ActivityBase* game = GameIn<ActivityBase>(g.scene);
  ASSERT_NE(game, nullptr);
  ASSERT_NE(game->confetti, nullptr);
  ASSERT_TRUE(app.StepUntil([&] { return game->confetti->activeSelf(); }, 1)) << "no confetti";
  const engine::Vec3 at = game->confetti->transform().position();
  const engine::Vec3 expected =
      g.burst == Burst::kOrigin ? engine::Vec3{0, 0, 0} : engine::Vec3{question.x, question.y, 1};
  EXPECT_NEAR(at.x, expected.x, 1e-4);
  EXPECT_NEAR(at.y, expected.y, 1e-4);
  EXPECT_NEAR(at.z, expected.z, 1e-4);
}

}  // namespace
}  // namespace lumora
