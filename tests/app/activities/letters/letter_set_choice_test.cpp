#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/activities/letters/alphabets_basic_set1_to52.h"
#include "app/activities/letters/alphabets_intermediate_set1_to32.h"
#include "app/activities/letters/alphabets_intermediate_set33_to44.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"
#include "tests/support/fixture_app.h"

namespace lumora {
namespace {

// What tells one list of a scene from another: each record's instruction and praise.
template <class Record>
std::vector<std::string> Texts(const std::vector<Record>& list) {
  std::vector<std::string> out;
  for (const Record& a : list) out.push_back(a.instruction + " | " + a.completed);
  return out;
}

struct Choice {
  const char* scene;
  int setId;
  // The texts of the list being played and of the scene's first list, from its controller.
  std::function<std::vector<std::string>(engine::Scene&, bool first)> texts;
};

void PrintTo(const Choice& c, std::ostream* os) { *os << c.scene << " " << c.setId; }

template <class Scene>
std::function<std::vector<std::string>(engine::Scene&, bool)> TextsOf() {
  return [](engine::Scene& s, bool first) {
    Scene* c = s.FindFirst<Scene>();
    return first ? Texts(c->sets.lists.front()) : Texts(c->_activities);
  };
}

// The spot-the-letter, identify-the-letter and letters-within-words scenes, each opened with a
// set ID next to its range (below or above it).
const Choice kChoices[] = {
    {AlphabetsBasicSet1To52::kSceneName, 0, TextsOf<AlphabetsBasicSet1To52>()},
    {AlphabetsIntermediateSet33To44::kSceneName, 65, TextsOf<AlphabetsIntermediateSet33To44>()},
    {AlphabetsIntermediateSet1To32::kSceneName, 64, TextsOf<AlphabetsIntermediateSet1To32>()},
};

class LetterSetOutsideTheRange : public ::testing::TestWithParam<Choice> {};

INSTANTIATE_TEST_SUITE_P(ThreeScenes, LetterSetOutsideTheRange, ::testing::ValuesIn(kChoices),
                         [](const auto& info) {
                           return std::string(info.param.scene) + "_" +
                                  std::to_string(info.param.setId);
                         });

// A set ID outside the scene's range plays the scene's first list: its first activity takes
// answers, with its instruction shown and the loading display gone.
TEST_P(LetterSetOutsideTheRange, PlaysTheFirstList) {
  const Choice& c = GetParam();
  testing::FixtureApp app;
  app.host().setNumber = c.setId;
  app.scenes().LoadAdditive(c.scene);
  ASSERT_TRUE(app.StepUntil([&] {
    engine::Scene* s = app.scenes().Get(c.scene);
    auto* game = s ? s->FindFirst<ActivityBase>() : nullptr;
    return game && game->waiting() && !game->loading->activeSelf();
  })) << "the first activity was never shown";
  engine::Scene& scene = *app.scenes().Get(c.scene);
  auto* game = scene.FindFirst<ActivityBase>();
  const std::vector<std::string> playing = c.texts(scene, false);
  ASSERT_FALSE(playing.empty());
  EXPECT_EQ(playing, c.texts(scene, true));
  EXPECT_EQ(game->currentActivity, 0);
  EXPECT_FALSE(game->instructionText->text.empty());
}

}  // namespace
}  // namespace lumora
