#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/activities/bodyparts/body_parts_memory.h"
#include "app/activities/memory/memory_scenes.h"
#include "app/core/panel_navigation.h"
#include "app/core/progress.h"
#include "app/mirror/message_grammar.h"
#include "app/store/save_system.h"
#include "tests/app/activities/memory/memory_play.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::MemoryPlay;
using testing::TestApp;
using Strings = std::vector<std::string>;

long Count(const Strings& clips, const std::string& clip) {
  return std::count(clips.begin(), clips.end(), clip);
}

constexpr const char* kFindThePairs = "Find the pairs.";

// One memory scene: a set of it, the level row it is opened from and its level's done counter;
// the library tile of its category, its activities a set and its instruction.
struct SceneCase {
  const char* scene;
  int setId;
  const char* level;
  const char* done;  // the prefix of the level's done counter
  const char* tile = "Memory";
  int activities = 5;
  const char* instruction = kFindThePairs;
};

void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.scene << " set " << c.setId; }

// A set from the start, the middle or the end of each range, so every scene's lists are read.
const SceneCase kScenes[] = {
    {"Memory1", 2101, "Object1", "mmObject1"},
    {"Memory9", 2223, "Alphabet", "mmAlphabet"},
    {"Memory11", 2235, "Alphabet", "mmAlphabet"},
    {"Memory13", 2241, "Alphabet", "mmAlphabet"},
    {"Memory15", 2257, "ColorShape", "mmColorShape"},
    {"Memory2", 2130, "Object1", "mmObject1"},
    {"Memory3", 2135, "Object2", "mmObject2"},
    {"Memory18", 2288, "Math", "mmMath"},
    {"Memory20", 2274, "Number", "mmNumber"},
    {"Memory5", 2175, "Spelling", "mmSpelling"},
    {"Memory10", 2226, "Alphabet", "mmAlphabet"},
    {"Memory12", 2240, "Alphabet", "mmAlphabet"},
    {"Memory14", 2248, "Alphabet", "mmAlphabet"},
    {"Memory16", 2268, "ColorShape", "mmColorShape"},
    {"Memory4", 2160, "Object2", "mmObject2", "Memory", 4},
    {"Memory6", 2176, "Spelling", "mmSpelling", "Memory", 4},
    {"Memory7", 2200, "Pronunciation", "mmPronunciation"},
    {"Memory8", 2220, "Pronunciation", "mmPronunciation"},
    {"Memory19", 2273, "Number", "mmNumber"},
    {"Memory17", 2281, "Math", "mmMath"},
    {"BodyParts8", 1839, "BodyPartsIntermediate", "bpIntermediate", "BodyParts", 5,
     "Find each body part and what goes with it."},
};

class MemoryScene : public ::testing::TestWithParam<SceneCase> {
 protected:
  TestApp app;
};

INSTANTIATE_TEST_SUITE_P(Scenes, MemoryScene, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.scene); });

// Opened from the memory menu, the set plays through with a mismatch in every activity, pairs
// found in either order and a card tapped again while it turns down; every tap sends its text
// after its effect; the set is recorded once under its level and the menu comes back.
TEST_P(MemoryScene, ASetPlaysThroughFromTheMenuIsRecordedOnceAndReturns) {
  const SceneCase& c = GetParam();
  MemoryPlay play(app, c.scene);
  play.child().OpenSetFromHome(c.tile, c.level, c.setId);
  play.child().WaitForScene(c.scene);
  MemoryCardGame& game = *play.game();
  ASSERT_EQ(game.ActivityCount(), c.activities);
  EXPECT_EQ(app.voice().texts(), Strings{c.instruction});
  app.ClearSent();

  for (int i = 0; i < c.activities; ++i) {
    ASSERT_EQ(game.currentActivity, i);
    play.PlayActivity(/*tapWhileTurningDown=*/i == 0);
    if (HasFailure()) return;
  }
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 10));
  Strings sent = app.sent();
  sent.resize(std::min(sent.size(), play.expected.size()));
  EXPECT_EQ(sent, play.expected);
  for (std::size_t i = play.expected.size(); i < app.sent().size(); ++i) {
    EXPECT_EQ(app.sent()[i].rfind("_State:", 0), 0u) << app.sent()[i];  // only the shell's
  }
  const Strings clips = app.playedClips();
  EXPECT_EQ(Count(clips, "wrong"), c.activities);
  EXPECT_EQ(Count(clips, "activityWin"), c.activities);
  EXPECT_EQ(app.voice().texts(), Strings{c.instruction});  // the same text is said once

  EXPECT_EQ(app.progress().doneSetIds, std::vector<int>{c.setId});
  EXPECT_EQ(app.progress().levelCounters.Done(c.done), 1);
  auto stored = SaveSystem::LoadPlayer(app.progress().PlayerFile());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->doneSetIds, std::vector<int32_t>{c.setId});
  EXPECT_TRUE(app.PanelOn(std::string("Category") + c.tile + "Panel"));
  EXPECT_TRUE(app.navigation().MainCamera->activeSelf());
}

}  // namespace
}  // namespace lumora
