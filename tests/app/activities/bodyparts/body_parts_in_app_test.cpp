#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/activities/bodyparts/body_parts_choice.h"
#include "app/core/progress.h"
#include "app/motion/moving_go.h"
#include "app/store/save_system.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/bodyparts/body_parts_play.h"
#include "tests/support/child.h"
#include "tests/support/test_app.h"

// The body-parts choice scenes in the whole app: a set from its menu, and the screens as the
// child sees them.
namespace lumora {
namespace {

using testing::Body;
using testing::BodyCase;
using testing::Child;
using testing::Distance;
using testing::Focus;
using testing::kCases;
using testing::PlayingTexts;
using testing::RecordView;
using testing::Strings;
using testing::TestApp;

// The prefix of the controller's done counter of a body-parts level.
const char* DoneOf(const std::string& level) {
  if (level == "BodyPartsBasic") return "bpBasic";
  if (level == "BodyPartsIntermediate") return "bpIntermediate";
  return "bpAdvanced";
}

class BodyPartsChoiceSceneInApp : public ::testing::TestWithParam<BodyCase> {
 protected:
  TestApp app;
  Child child{app};
};

INSTANTIATE_TEST_SUITE_P(BodyPartsChoices, BodyPartsChoiceSceneInApp, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.scene); });

// From the body-parts menu a child opens one set and, in every activity, taps a wrong part and
// then a right one. Each display puts every option on its own place; each right tap shows the
// right tile; at the win every right option glides to its focus and ends there as the scene
// says; the set is recorded once and the menu comes back.
TEST_P(BodyPartsChoiceSceneInApp, ASetPlaysFromTheMenuWithWrongAndRightTaps) {
  const BodyCase& c = GetParam();
  Body body{app, c};
  child.OpenSetFromHome("BodyParts", c.level, c.setId);
  Strings expected;
  int count = 0;
  for (int i = 0;; ++i) {
    SCOPED_TRACE("activity " + std::to_string(i));
    child.WaitForScene(c.scene);
    SingleAnswerChoice* scene = body.get();
    ASSERT_EQ(scene->currentActivity, i);
    count = scene->ActivityCount();
    const RecordView now = body.activity();
    ASSERT_FALSE(body.rights().empty());
    // Every option on its place of this display, its picture in, on the option tile.
    for (int k = 1; k <= body.options(); ++k) {
      const engine::Vec3 slot = scene->optionPos[static_cast<std::size_t>(k - 1)];
      EXPECT_LT(Distance(body.option(k)->transform().position(), slot), 1e-3) << "Option" << k;
      EXPECT_EQ(body.spriteKey("Option" + std::to_string(k) + "Bg"), "tile_white");
    }
    if (c.questionText) {
      ASSERT_TRUE(scene->questionText);
      EXPECT_TRUE(scene->questionText->gameObject().activeSelf());
      EXPECT_EQ(scene->questionText->text, now.instruction);
    }
    if (*c.questionBg) {
      EXPECT_EQ(body.spriteKey(c.questionBg), "block_yellow");
    }

    const int wrong = body.wrong();
    ASSERT_TRUE(child.Tap(body.Option(wrong)));
    expected.push_back(body.Text(wrong, false));
    const std::vector<int> rights = body.rights();
    const int right = rights.back();  // whichever right one is tapped, all take the focus
    ASSERT_TRUE(child.Tap(body.Option(right)));
    expected.push_back(body.Text(right, true));
    EXPECT_EQ(body.spriteKey("Option" + std::to_string(right) + "Bg"), "bgCorrect");

    // The chime, 1 s, the praise, 0.5 s, the confetti, 0.25 s: then the fade step. A second
    // into it every right option is at its focus.
    const std::size_t clips = app.playedClips().size();
    EXPECT_EQ(app.playedClips().back(), "activityWin");
    app.Step(0.9);
    EXPECT_EQ(app.playedClips().size(), clips);
    app.Step(0.2);
    EXPECT_EQ(app.playedClips().size(), clips + 1);  // the praise
    app.Step(1.75);
    for (int k : rights) {
      auto* mover = body.option(k)->Get<MovingGO>();
      ASSERT_NE(mover, nullptr);
      EXPECT_LT(Distance(body.option(k)->transform().position(), mover->inPlace()), 0.05)
          << "Option" << k;
    }
    if (c.questionText) {
      EXPECT_FALSE(scene->questionText->gameObject().activeSelf());
    }
    if (*c.question) {
      EXPECT_LT(body.alpha(c.question), 0.05f);
    }
    if (*c.questionBg) {
      EXPECT_LT(body.alpha(c.questionBg), 0.05f);
    }
    app.Step(0.3);  // the end of the focus
    const float alpha = body.alpha("Option" + std::to_string(right));
    if (c.focus == Focus::kFadesOut) {
      EXPECT_LT(alpha, 0.7f);
    } else {
      EXPECT_GT(alpha, 0.99f);
    }
    EXPECT_LT(body.alpha("Option" + std::to_string(wrong)), 0.05f);
    if (i + 1 == count) {
      // No next display: the answer's last move is its own.
      app.Step(0.5);
      if (c.focus == Focus::kMovesOut) {
        auto* mover = body.option(right)->Get<MovingGO>();
        EXPECT_LT(Distance(body.option(right)->transform().position(), mover->outPlace()), 0.05);
      }
      break;
    }
  }
  EXPECT_EQ(PlayingTexts(app.sent()), expected);
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 10));
  EXPECT_EQ(app.progress().doneSetIds, std::vector<int>{c.setId});
  EXPECT_EQ(app.progress().levelCounters.Done(DoneOf(c.level)), 1);
  auto stored = SaveSystem::LoadPlayer(app.progress().PlayerFile());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->doneSetIds, std::vector<int32_t>{c.setId});
  EXPECT_TRUE(app.PanelOn("CategoryBodyPartsPanel"));
}

TEST(BodyPartsLook, EachBodyPartsChoiceMidAnswerAndAtItsWin) {
  for (const BodyCase& c : kCases) {
    SCOPED_TRACE(c.scene);
    TestApp app;
    Body body{app, c};
    app.OpenSet(c.setId);
    ASSERT_TRUE(app.StepUntil([&] { return body.waiting(); }, 15));
    app.Step(0.5);
    ASSERT_TRUE(app.Tap(body.Option(body.wrong())));
    app.Step(0.1);
    EXPECT_TRUE(app.DrawFrame());
    ASSERT_TRUE(app.Tap(body.Option(body.rights().front())));
    app.Step(2.8);
    EXPECT_TRUE(app.DrawFrame());
  }
}

}  // namespace
}  // namespace lumora
