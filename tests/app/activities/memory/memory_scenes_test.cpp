#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/activities/memory/memory_scenes.h"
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

// One memory scene: a set of it, the level row it is opened from and its level's done counter.
struct SceneCase {
  const char* scene;
  int setId;
  const char* level;
  int GameManager::*done;
};

void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.scene << " set " << c.setId; }

// A set from the start, the middle or the end of each range, so every scene's lists are read.
const SceneCase kScenes[] = {
    {"Memory1", 2101, "Object1", &GameManager::mmObject1Done},
    {"Memory9", 2223, "Alphabet", &GameManager::mmAlphabetDone},
    {"Memory11", 2235, "Alphabet", &GameManager::mmAlphabetDone},
    {"Memory13", 2241, "Alphabet", &GameManager::mmAlphabetDone},
    {"Memory15", 2257, "ColorShape", &GameManager::mmColorShapeDone},
    {"Memory2", 2130, "Object1", &GameManager::mmObject1Done},
    {"Memory3", 2135, "Object2", &GameManager::mmObject2Done},
    {"Memory18", 2288, "Math", &GameManager::mmMathDone},
    {"Memory20", 2274, "Number", &GameManager::mmNumberDone},
    {"Memory5", 2175, "Spelling", &GameManager::mmSpellingDone},
    {"Memory10", 2226, "Alphabet", &GameManager::mmAlphabetDone},
    {"Memory12", 2240, "Alphabet", &GameManager::mmAlphabetDone},
    {"Memory14", 2248, "Alphabet", &GameManager::mmAlphabetDone},
    {"Memory16", 2268, "ColorShape", &GameManager::mmColorShapeDone},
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
  play.child().OpenSetFromHome("Memory", c.level, c.setId);
  play.child().WaitForScene(c.scene);
  MemoryCardGame& game = *play.game();
  ASSERT_EQ(game.ActivityCount(), 5);
  EXPECT_EQ(app.voice().texts(), Strings{"Find the pairs."});
  app.ClearSent();

  for (int i = 0; i < 5; ++i) {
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
  EXPECT_EQ(Count(clips, "wrong"), 5);
  EXPECT_EQ(Count(clips, "activityWin"), 5);
  EXPECT_EQ(app.voice().texts(), Strings{"Find the pairs."});  // the same text is said once

  EXPECT_EQ(app.gm().doneSetIds, std::vector<int>{c.setId});
  EXPECT_EQ(app.gm().*c.done, 1);
  auto stored = SaveSystem::LoadPlayer(app.gm().PlayerFile());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->doneSetIds, std::vector<int32_t>{c.setId});
  EXPECT_TRUE(app.PanelOn("CategoryMemoryPanel"));
  EXPECT_TRUE(app.gm().MainCamera->activeSelf());
}

// The replay handlers of the game, by the actions of its texts (the receiver's own table
// comes with the mirroring rows).
void Replay(MemoryCardGame& game, const std::string& action) {
  static const std::map<std::string, void (MemoryCardGame::*)()> kHandlers = {
      {"Question1Selected", &MemoryCardGame::Question1Selected},
      {"Answer1Selected", &MemoryCardGame::Answer1Selected},
      {"Question2Selected", &MemoryCardGame::Question2Selected},
      {"Answer2Selected", &MemoryCardGame::Answer2Selected},
      {"Question3Selected", &MemoryCardGame::Question3Selected},
      {"Answer3Selected", &MemoryCardGame::Answer3Selected},
      {"Question4Selected", &MemoryCardGame::Question4Selected},
      {"Answer4Selected", &MemoryCardGame::Answer4Selected},
  };
  (game.*kHandlers.at(action))();
}

// The texts of one run, fed in order to the handlers of a second run, win its set: each one
// as soon as its card would take a tap there, and none of them sends anything.
TEST(MemoryMirror, TheTextsOfOneRunWinTheSetOfASecondRun) {
  for (const SceneCase& c : {kScenes[0], kScenes[7]}) {
    SCOPED_TRACE(c.scene);
    Strings texts;
    {
      TestApp app;
      MemoryPlay play(app, c.scene);
      play.child().OpenSetFromHome("Memory", c.level, c.setId);
      play.child().WaitForScene(c.scene);
      for (int i = 0; i < 5 && !::testing::Test::HasFailure(); ++i) {
        play.PlayActivity(i == 0);
      }
      texts = play.expected;
    }
    ASSERT_FALSE(::testing::Test::HasFailure());
    TestApp app;
    MemoryPlay play(app, c.scene);
    play.child().OpenSetFromHome("Memory", c.level, c.setId);
    play.child().WaitForScene(c.scene);
    app.ClearSent();
    const std::string prefix = std::string("_Playing:") + c.scene + "_";
    for (const std::string& text : texts) {
      ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
      const std::string action = text.substr(prefix.size());
      const int card = play.game()->CardIndex(action.substr(0, action.size() - 8));
      ASSERT_GE(card, 0) << text;
      play.WaitTakes(card);
      Replay(*play.game(), action);
    }
    ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 10));
    EXPECT_EQ(app.gm().doneSetIds, std::vector<int>{c.setId});
    for (const std::string& text : app.sent()) EXPECT_EQ(text.rfind("_Playing:", 0), std::string::npos);
  }
}

}  // namespace
}  // namespace lumora
