#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tests/app/activities/choice/choice_play.h"
#include "tests/support/fixture_app.h"
#include "tests/support/screen_check.h"

namespace lumora {
namespace {

using testing::ChoicePlay;
using testing::ChoiceProbe;
using testing::FixtureApp;
using testing::MakeProbe;

// One activity of each family as the child sees it, and after a first right tap.
TEST(PictureChoiceLook, OneActivityOfEachFamilyAsTheChildSeesIt) {
  struct Shot {
    const char* name;
    int setId;
    const char* category;
    std::function<std::unique_ptr<ChoiceProbe>(testing::TestEngine&)> probe;
  };
  const Shot shots[] = {
      {"identify-six-options", 1221, "identifynouns", MakeProbe<IdentifyAnimals2>},
      {"identify-question-options", 1241, "identifynouns", MakeProbe<IdentifyAnimals3>},
      {"yes-no", 2751, "yesno", MakeProbe<YesNo3>},
  };
  for (const Shot& shot : shots) {
    FixtureApp app;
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
