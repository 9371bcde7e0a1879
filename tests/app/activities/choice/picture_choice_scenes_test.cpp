#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/store/save_system.h"
#include "tests/app/activities/choice/choice_play.h"
#include "tests/support/screen_check.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::ChoicePlay;
using testing::ChoiceProbe;
using testing::Probe;
using testing::TestApp;
using Strings = std::vector<std::string>;

// One scene of the picture-choice families: a set of it to play, its category menu and the
// done counter of its level.
struct SceneCase {
  const char* scene;
  int setId;
  const char* category;
  int GameManager::*done;
  std::function<std::unique_ptr<ChoiceProbe>(TestApp&)> probe;
};

template <class T>
std::unique_ptr<ChoiceProbe> MakeProbe(TestApp& app) {
  return std::make_unique<Probe<T>>(app);
}

void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.scene << " set " << c.setId; }

// A set from the middle or the end of each range, so that every scene's set lists are read.
const SceneCase kScenes[] = {
    {"IdentifyAnimals2", 1233, "identifynouns", &GameManager::inAnimalsDone,
     MakeProbe<IdentifyAnimals2>},
    {"IdentifyFruitsVegetables2", 1300, "identifynouns", &GameManager::inFruitsVegetablesDone,
     MakeProbe<IdentifyFruitsVegetables2>},
    {"IdentifyVehicles2", 1336, "identifynouns", &GameManager::inVehiclesDone,
     MakeProbe<IdentifyVehicles2>},
    {"IdentifyFood2", 1390, "identifynouns", &GameManager::inFoodDone, MakeProbe<IdentifyFood2>},
    {"IdentifyToys2", 1440, "identifynouns", &GameManager::inToysDone, MakeProbe<IdentifyToys2>},
    {"IdentifyAnimals3", 1260, "identifynouns", &GameManager::inAnimalsDone,
     MakeProbe<IdentifyAnimals3>},
    {"IdentifyFruitsVegetables3", 1301, "identifynouns", &GameManager::inFruitsVegetablesDone,
     MakeProbe<IdentifyFruitsVegetables3>},
    {"IdentifyVehicles3", 1358, "identifynouns", &GameManager::inVehiclesDone,
     MakeProbe<IdentifyVehicles3>},
    {"IdentifyFood3", 1410, "identifynouns", &GameManager::inFoodDone, MakeProbe<IdentifyFood3>},
    {"IdentifyToys3", 1447, "identifynouns", &GameManager::inToysDone, MakeProbe<IdentifyToys3>},
    {"YesNo1", 2701, "yesno", &GameManager::ynYesNo1Done, MakeProbe<YesNo1>},
    {"YesNo2", 2750, "yesno", &GameManager::ynYesNo2Done, MakeProbe<YesNo2>},
    {"YesNo3", 2760, "yesno", &GameManager::ynYesNo3Done, MakeProbe<YesNo3>},
    {"YesNo4", 2794, "yesno", &GameManager::ynYesNo4Done, MakeProbe<YesNo4>},
};

class PictureChoiceScene : public ::testing::TestWithParam<SceneCase> {
 protected:
  TestApp app;
  ChoicePlay play{app};
};

INSTANTIATE_TEST_SUITE_P(FourteenScenes, PictureChoiceScene, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_P(PictureChoiceScene, ASetPlaysThroughWithWrongTapsIsRecordedAndReturnsToItsMenu) {
  const SceneCase& c = GetParam();
  auto probe = c.probe(app);
  play.OpenSingle(*probe, c.setId);
  play.WaitForAnswer();
  EXPECT_FALSE(app.PanelOn(ChoicePlay::MenuOf(c.category)));
  EXPECT_FALSE(app.gm().MainCamera->activeSelf());
  ASSERT_EQ(probe->activityCount(), 5);
  EXPECT_EQ(app.voice().texts(), Strings{probe->instruction(0)});
  app.ClearSent();

  Strings expected;
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(probe->currentActivity(), i) << ::testing::PrintToString(app.sent());
    const Strings texts = play.PlayActivity(/*withWrongTap=*/true);
    expected.insert(expected.end(), texts.begin(), texts.end());
  }
  EXPECT_EQ(app.sent(), expected);
  const Strings clips = app.playedClips();
  EXPECT_EQ(testing::Count(clips, "wrong"), 5);
  EXPECT_EQ(testing::Count(clips, "activityWin"), 5);

  // The set is recorded once, counted for its level and stored; then the menu comes back.
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 10));
  EXPECT_EQ(app.gm().doneSetIds, std::vector<int>{c.setId});
  EXPECT_EQ(app.gm().*c.done, 1);
  auto stored = SaveSystem::LoadPlayer(app.gm().PlayerFile());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->doneSetIds, std::vector<int32_t>{c.setId});
  EXPECT_TRUE(app.PanelOn(ChoicePlay::MenuOf(c.category)));
  EXPECT_TRUE(app.gm().MainCamera->activeSelf());
  EXPECT_TRUE(app.gm().eventSystem->activeSelf());
  for (std::size_t i = expected.size(); i < app.sent().size(); ++i) {
    EXPECT_EQ(app.sent()[i].rfind("_State:", 0), 0u) << app.sent()[i];  // only the shell's
  }
}

}  // namespace
}  // namespace lumora

namespace lumora {
namespace {

// One activity of each family as the child sees it, and after a first right tap.
TEST(PictureChoiceLook, OneActivityOfEachFamilyAsTheChildSeesIt) {
  struct Shot {
    const char* name;
    int setId;
    const char* category;
    std::function<std::unique_ptr<ChoiceProbe>(TestApp&)> probe;
  };
  const Shot shots[] = {
      {"identify-six-options", 1221, "identifynouns", MakeProbe<IdentifyAnimals2>},
      {"identify-question-options", 1241, "identifynouns", MakeProbe<IdentifyAnimals3>},
      {"yes-no", 2751, "yesno", MakeProbe<YesNo3>},
  };
  for (const Shot& shot : shots) {
    TestApp app;
    testing::SeedDraws(app);
    ChoicePlay play(app);
    auto probe = shot.probe(app);
    play.OpenSingle(*probe, shot.setId);
    play.WaitForAnswer();
    app.Step(0.5);
    EXPECT_SCREEN(app, shot.name);
    play.Tap(probe->rightAnswers().front());
    app.Step(0.9);  // the confetti of a won activity, or a first found answer
    EXPECT_SCREEN(app, std::string(shot.name) + "-right");
  }
}

}  // namespace
}  // namespace lumora
