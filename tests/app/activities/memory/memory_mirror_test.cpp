#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/activities/memory/memory_scenes.h"
#include "tests/app/activities/memory/memory_play.h"
#include "tests/support/fixture_app.h"

namespace lumora {
namespace {

using testing::FixtureApp;
using testing::MemoryPlay;
using Strings = std::vector<std::string>;

// A memory set replayed on the fixture host: its scene, a set of it and its activities a set.
struct MirrorCase {
  const char* scene;
  int setId;
  int activities = 5;
};

// Two, three and four pairs, and the cards played by ear.
const MirrorCase kMirrorScenes[] = {
    {"Memory1", 2101}, {"Memory18", 2288}, {"Memory4", 2160, 4}, {"Memory7", 2200}};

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
  for (const MirrorCase& c : kMirrorScenes) {
    SCOPED_TRACE(c.scene);
    Strings texts;
    {
      FixtureApp app;
      MemoryPlay play(app, c.scene);
      ASSERT_TRUE(app.OpenSet(c.setId));
      play.child().WaitForScene(c.scene);
      for (int i = 0; i < c.activities && !::testing::Test::HasFailure(); ++i) {
        play.PlayActivity(i == 0);
      }
      texts = play.expected;
    }
    ASSERT_FALSE(::testing::Test::HasFailure());
    FixtureApp app;
    MemoryPlay play(app, c.scene);
    ASSERT_TRUE(app.OpenSet(c.setId));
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
    EXPECT_EQ(app.doneList(), std::vector<int>{c.setId});
    for (const std::string& text : app.sent())
      EXPECT_EQ(text.rfind("_Playing:", 0), std::string::npos);
  }
}

}  // namespace
}  // namespace lumora
